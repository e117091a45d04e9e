/*
 * Searches by casting a cone from the caster along its facing, letting TargetScoring pick one
 * character from the colliders hit, then locking and reporting it. The cone object is built once
 * and reshaped at each search, so its length follows the skill's current numbers.
 */
#include "orvane/game/fighting/RangedTargetCommand.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "orvane/game/fighting/TargetScoring.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RangedTargetCommand);
ENGINE_TYPE(RangedTargetCommand);

void RangedTargetCommand::OnInitialize() {
  // baseLength gives the first shape; FindTargets puts the skill's range in its place.
  cone_ = common::OverlapCone(baseLength, kAngle, baseRadius, kPrecision);
  TargetCommand::OnInitialize();
}

// Needs a context to be set, which FindTargets checks before it calls.
float RangedTargetCommand::GetRange(const std::string& name) const {
  const common::SkillParameters* parameters = Params()->GetSkillParameters();
  if (!parameters) return 0.0f;
  float range = 0.0f;
  return parameters->TryGet(name, range) ? range : baseLength;
}

void RangedTargetCommand::FindTargets() {
  const common::ActionParamsPtr& params = Params();
  if (!params) return;
  const float range = GetRange(rangeParameterName);
  // A range of 0 keeps the previous shape.
  cone_.ResetCone(range, kAngle, baseRadius, kPrecision);
  engine::Object* source = params->GetSource();
  auto* targets = source ? source->GetComponent<TargetController>() : nullptr;
  common::CharacterCache* caster = params->SourceCache();
  if (!targets || !caster) return;
  const engine::Transform& t = caster->GetTransform();
  const std::vector<engine::Collider*>& hits = cone_.Cast(t.Position(), t.Forward(), targetLayers);
  common::CharacterCache* best = TargetScoring::PickBestTarget(t, hits, range);
  // With nobody picked, an earlier lock stays as it is and nothing is reported.
  if (!best) return;
  targets->SetTarget(best);
  ReportTarget(&best->GetObject(), false);
}

}  // namespace orvane::gralmok
