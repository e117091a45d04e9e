/*
 * Reaches the target's health through its character cache and restores it once per execution,
 * keeping no state of its own between runs.
 */
#pragma once
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::common {

// Brings the target to full health, reviving it.
class RestoreHealthCommand : public Command {
 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    engine::Object* target = params->GetTarget();
    if (!target) return;
    auto* cache = target->GetComponent<CharacterCache>();
    // A target without a cache, or whose cache finds no health, is left alone.
    HealthController* health = cache ? cache->GetCachedComponent<HealthController>() : nullptr;
    if (health) health->Restore();
  }

  ENGINE_FIELDS_WITH_BASE(RestoreHealthCommand, Command)
};

}  // namespace orvane::common
