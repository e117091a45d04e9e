/*
 * Plays a sound for each footstep1 call, from the ground or the water group as the flag from
 * setInWater decides. Sounds start through one delayed routine, so a new request replaces one
 * still waiting.
 */
#include "orvane/common/characters/FootstepsController.hpp"

#include "orvane/common/audio/SoundManager.hpp"

namespace orvane::common {

ENGINE_COMPONENT(FootstepsController);
ENGINE_TYPE(FootstepsController);
ENGINE_METHOD(FootstepsController, footstep1);

void FootstepsController::footstep1() {
  if (inWater_)
    playWaterSplash();
  else
    playFootstepWithDelay(footstepsAudioSource, footsteps, 0.0f);
}

void FootstepsController::playWaterSplash() {
  // Index 0 passes this test, so the first step after setInWater splashes.
  if (waterFootstepIndex_ % kStepsPerSplash == 0) {
    showWaterParticles();
    playFootstepWithDelay(footstepsAudioSource, waterSplashes, 0.5f);
  }
  ++waterFootstepIndex_;
}

void FootstepsController::playFootstepWithDelay(engine::Ref<engine::AudioSource> audiosource,
                                                const engine::AssetRef<AudioGroup>& audioGroup, float delay) {
  // Drops a sound that is still waiting out its delay, so quick steps do not pile up.
  StopAllRoutines();
  StartRoutine(PlayAfter(std::move(audiosource), audioGroup.Shared(), delay));
}

// Source and group are taken by value because the coroutine outlives the call; references could
// dangle after the wait.
engine::Routine FootstepsController::PlayAfter(engine::Ref<engine::AudioSource> source,
                                               std::shared_ptr<AudioGroup> group, float delay) {
  co_await engine::WaitSeconds{delay};
  // The source is resolved only now, since it may have gone during the delay.
  currentClip_ = SoundManager::Instance()->PlayGroup(group.get(), source.Get(), AudioType::SOUND, -1.0f);
}

void FootstepsController::setInWater(bool inWater) {
  inWater_ = inWater;
  waterFootstepIndex_ = 0;
  if (inWater) {
    showWaterParticles();
    playFootstepWithDelay(footstepsAudioSource, waterSplashes, 0.1f);
  } else if (engine::ParticleSystem* particles = waterParticles.Get()) {
    particles->Stop(true, true);
  }
}

void FootstepsController::showWaterParticles() {
  if (engine::ParticleSystem* particles = waterParticles.Get()) particles->Play();
}

}  // namespace orvane::common
