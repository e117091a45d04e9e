/*
 * Picks a target for a ranged skill when the command executes. The skill's range shapes the cone,
 * the cone collects colliders from the caster's tip point, and the scoring chooses among them.
 */
#include "orvane/game/fighting/AquireRangedTarget.hpp"

#include "engine/core/Transform.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "orvane/game/fighting/TargetScoring.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AquireRangedTarget);
ENGINE_TYPE(AquireRangedTarget);

void AquireRangedTarget::OnInitialize() {
  // The copy operations leave the cone out, so each command builds its own from its fields here.
  cone_ = common::OverlapCone(coneCheckLength, ConeAngle, coneCheckBaseRadius, ConePrecision);
}

void AquireRangedTarget::OnExecute(const common::ActionParamsPtr& params) {
  common::CharacterCache* caster = params ? params->SourceCache() : nullptr;
  if (!caster) return;
  // Stays 0 when the skill has no parameters or lacks the named one.
  float range = 0.0f;
  if (const common::SkillParameters* parameters = params->GetSkillParameters())
    if (!parameters->TryGet(rangeParameterName, range)) range = 0.0f;
  // A range of 0 keeps the previous shape.
  cone_.ResetCone(range, ConeAngle, coneCheckBaseRadius, ConePrecision);
  auto* targets = caster->GetCachedComponent<TargetController>();
  if (!targets || targets->LockedTarget()) return;
  logging::Debug("actions", "Triggering command");
  const engine::Transform& t = caster->GetTransform();
  // The offset turns with the caster: (0, 1, 2) puts the tip 1 above and 2 ahead, whichever way it
  // faces.
  const glm::vec3 tip = t.Position() + t.Forward() * coneCheckBaseOffset.z + t.Up() * coneCheckBaseOffset.y +
                        t.Right() * coneCheckBaseOffset.x;
  const std::vector<engine::Collider*>& hits = cone_.Cast(tip, t.Forward(), TargetLayerMask);
  if (common::CharacterCache* best = TargetScoring::PickBestTarget(t, hits, coneCheckLength))
    targets->SetTarget(best);
}

}  // namespace orvane::gralmok
