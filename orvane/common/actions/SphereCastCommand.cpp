/*
 * Turns one execution into repeated overlap queries. OnExecute settles the duration, the origin
 * and the size, then hands over to TargetCommand, whose check routine calls FindTargets. Search
 * measures the sphere afresh for each check, so it follows a moving or rescaled origin, and passes
 * the hits to ReportTarget, where the run's counts decide what is found.
 */
#include "orvane/common/actions/SphereCastCommand.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "orvane/common/core/VectorPool.hpp"

namespace orvane::common {

ENGINE_COMPONENT(SphereCastCommand);
ENGINE_TYPE(SphereCastCommand);
ENGINE_COMPONENT(TargetInSphereCommand);
ENGINE_TYPE(TargetInSphereCommand);

float SphereCastCommand::ResolveDuration(const ActionParams& params, const std::string& name) const {
  float value = 0.0f;
  // A number of 0 or less counts as absent: with a duration of 5, a number of 0 gives 5 and a
  // number of 8 gives 8.
  if (const SkillParameters* p = params.GetSkillParameters(); p && p->TryGet(name, value) && value > 0.0f)
    return value;
  return duration;
}

void SphereCastCommand::OnExecute(const ActionParamsPtr& params) {
  duration = ResolveDuration(*params, durationParamName);
  origin_ = GetHandle(handle, params.get());
  if (const SkillParameters* p = params->GetSkillParameters()) {
    float diameter = 0.0f;
    diameterScale = p->TryGet(diameterParameterName, diameter) ? 2.0f * diameter : 1.0f;
  }
  // Leaving before the base call means this execution starts no checks.
  if (!origin_.Get()) return;
  TargetCommand::OnExecute(params);
}

void SphereCastCommand::OnStopAndReset() {
  TargetCommand::OnStopAndReset();
  // Cleared after the base reset, which may still announce lost targets while the origin is set.
  origin_ = nullptr;
}

glm::vec3 SphereCastCommand::Centre() const {
  const engine::Transform* origin = origin_.Get();
  return origin ? origin->Position() : glm::vec3(0.0f);
}

float SphereCastCommand::Radius() const {
  const engine::Transform* origin = origin_.Get();
  if (!origin) return 0.0f;
  const glm::vec3 scale = origin->LossyScale();
  // 0.33, not a third: the sizes designers tuned were made with it.
  const float meanScale = 0.33f * (scale.x + scale.y + scale.z);
  // With a diameterScale of 2 and an origin scale of (1, 1, 1), this is 2 * 0.99 * 0.5 = 0.99.
  return diameterScale * meanScale * 0.5f;
}

void SphereCastCommand::FindTargets() { Search(allowAddingMultipleTimes); }

void SphereCastCommand::Search(bool ignorePrevious) {
  const float radius = Radius();
  // A check that stops here reports nothing, so the base then counts out the targets seen before.
  if (!origin_.Get() || !Params() || radius <= 0.0f) return;
  // A report may start another action whose first check searches at once,
  // so each search holds a buffer of its own.
  VectorPool<engine::Collider*>::Lent hits;
  engine::Physics::Current().OverlapSphere(Centre(), radius, hits.Items(), layerMask,
                                           engine::QueryTriggers::Collide);
  engine::Object* source = Params()->GetSource();
  for (engine::Collider* c : hits.Items()) {
    engine::Object* object = &c->GetObject();
    if (object == source && !allowSelfTarget) continue;
    ReportTarget(object, ignorePrevious);
  }
}

}  // namespace orvane::common
