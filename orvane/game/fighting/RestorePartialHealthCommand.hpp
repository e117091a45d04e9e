/*
 * Finds the health controller of the action's target and revives it with a share read from the
 * gameplay config at that moment. A missing target, character cache or health controller ends the
 * command without effect.
 */
#pragma once
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {

// Revives the target with the respawn share of its maximum health.
class RestorePartialHealthCommand : public common::Command {
 protected:
  // Works on the target, not the caster; params itself must not be null.
  void OnExecute(const common::ActionParamsPtr& params) override {
    engine::Object* target = params->GetTarget();
    auto* cache = target ? target->GetComponent<common::CharacterCache>() : nullptr;
    common::HealthController* health =
        cache ? cache->GetCachedComponent<common::HealthController>() : nullptr;
    if (!health) return;
    health->RestorePrecentageAndRevive(
        GameConfigManager::Instance()->Get<GameplayConfig>().RespawnRegeneration());
  }

  ENGINE_FIELDS_WITH_BASE(RestorePartialHealthCommand, Command)
};

}  // namespace orvane::gralmok
