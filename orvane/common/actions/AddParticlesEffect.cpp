/*
 * Plays a particle system on the target when the modifier goes on and stops it when the modifier
 * comes off. The two hooks share only the recorded run, an instance kept with its generation,
 * which is how the removal finds what the add started.
 */
#include "orvane/common/actions/AddParticlesEffect.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/presentation/ParticleManager.hpp"

namespace orvane::common {

ENGINE_COMPONENT(AddParticlesEffect);
ENGINE_TYPE(AddParticlesEffect);

void AddParticlesEffect::OnAdd(const CharacterStats&, CharacterStats&, const ActionParams* params) {
  CharacterCache* character = params ? params->TargetCache() : nullptr;
  if (!character) return;
  engine::Transform* anchor = nullptr;
  // None uses the character's own transform and needs no HandleController; the other kinds are
  // looked up through one.
  if (handle == HandleType::None)
    anchor = &character->GetTransform();
  else if (auto* handles = character->GetCachedComponent<HandleController>())
    anchor = handles->GetHandle(handle);
  quality::ParticleManager* particles = quality::ParticleManager::Instance();
  quality::ParticleReusable* particleTemplate = particles->GetTemplate(particleReusable.Path());
  // Added again while on: the earlier instance would play on with nothing
  // left to stop it.
  if (quality::ParticleReusable* earlier = particlesInstance_.Get()) particles->StopParticles(earlier);
  quality::ParticleReusable* played =
      useOriginalParticleRotation
          ? particles->PlayParticles(particleTemplate, anchor, scale, true, false)
          : particles->PlayParticles(particleTemplate, relativePosition, relativeRotation, anchor, scale);
  // When nothing was played, a null instance is stored with generation 0, which leaves the later
  // removal nothing to stop.
  particlesInstance_ = quality::ParticlesRun{engine::Ref<quality::ParticleReusable>(played),
                                             played ? played->Generation() : 0};
}

void AddParticlesEffect::OnRemove(const CharacterStats&, CharacterStats&, const ActionParams*) {
  quality::ParticleReusable* instance = particlesInstance_.Get();
  // Forgotten before the stop and even when the manager is already gone, so a second removal finds
  // nothing to do.
  particlesInstance_ = {};
  if (instance && quality::ParticleManager::hasInstance())
    quality::ParticleManager::Instance()->StopParticles(instance);
}

}  // namespace orvane::common
