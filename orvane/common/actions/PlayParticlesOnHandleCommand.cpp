/*
 * Starts a pooled particle instance at the target and stops it at the reset. The instance is kept
 * with its generation, so a handle from an earlier run does not reach a later user of it.
 */
#include "orvane/common/actions/PlayParticlesOnHandleCommand.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/presentation/ParticleManager.hpp"

namespace orvane::common {

ENGINE_COMPONENT(PlayParticlesOnHandleCommand);
ENGINE_TYPE(PlayParticlesOnHandleCommand);

float PlayParticlesOnHandleCommand::Duration() const {
  // With useParameterDuration this is the skill's number once OnExecute has read it, so ask after
  // the start.
  if (useCustomDuration || useParameterDuration) return customDuration;
  return playedDuration_;
}

void PlayParticlesOnHandleCommand::OnExecute(const ActionParamsPtr& params) {
  if (!params) return;
  engine::Transform* anchor = GetHandle(handle, params.get());
  // Without the handle the particles sit on the target's own transform; without a target the
  // anchor stays null.
  if (!anchor)
    if (engine::Object* target = params->GetTarget()) anchor = &target->GetTransform();
  quality::ParticleManager* particles = quality::ParticleManager::Instance();
  quality::ParticleReusable* played = particles->PlayParticles(
      particles->GetTemplate(particleTemplate.Path()), relativePosition, relativeRotation, anchor, scale);
  particlesInstance_ = quality::ParticlesRun{engine::Ref<quality::ParticleReusable>(played),
                                             played ? played->Generation() : 0};
  playedDuration_ = played ? played->Duration() : 0.0f;
  if (!useParameterDuration) return;
  if (const SkillParameters* numbers = params->GetSkillParameters())
    numbers->TryGet(parameterDurationName, customDuration);
}

void PlayParticlesOnHandleCommand::OnStopAndReset() {
  // Only the instance of this run: once returned it may be someone else's.
  if (quality::ParticleReusable* instance = particlesInstance_.Get())
    if (quality::ParticleManager::hasInstance())
      quality::ParticleManager::Instance()->StopParticles(instance);
}

}  // namespace orvane::common
