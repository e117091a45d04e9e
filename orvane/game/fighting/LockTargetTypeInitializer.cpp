/*
 * Listens for the local player's character being added to the registry and then writes two
 * targeting flags on it from the gameplay config. The mode is read at that moment, so a later
 * change in the config does not reach a character already set up.
 */
#include "orvane/game/fighting/LockTargetTypeInitializer.hpp"

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/fighting/TargetController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LockTargetTypeInitializer);
ENGINE_TYPE(LockTargetTypeInitializer);

void LockTargetTypeInitializer::OnEnable() {
  registeredId_ =
      common::CharacterCaches::Instance()->OnMyCacheAdded.Add(this, &LockTargetTypeInitializer::Apply);
}

void LockTargetTypeInitializer::OnDisable() {
  // At shutdown the registry may be gone before this component is disabled.
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnMyCacheAdded.Remove(registeredId_);
  registeredId_ = 0;
}

void LockTargetTypeInitializer::Apply(common::CharacterCache* player) {
  if (!player) return;
  const AutoAttackMode mode = GameConfigManager::Instance()->Get<GameplayConfig>().GetAutoAttackMode();
  // ContinuousWithTargetSwitch sets the first flag, SingleHit the second, and another mode clears
  // both.
  if (auto* targets = player->GetCachedComponent<TargetController>())
    targets->JumpToNextTarget = mode == AutoAttackMode::ContinuousWithTargetSwitch;
  if (auto* skills = player->GetCachedComponent<GralSkillController>())
    skills->releaseTargetAfterCast = mode == AutoAttackMode::SingleHit;
}

}  // namespace orvane::gralmok
