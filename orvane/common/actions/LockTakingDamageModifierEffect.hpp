/*
 * Switches canTakeDamage off on the target's health controller and back on at removal. Only the
 * Damage operations test that flag, so a direct SetCurrentHealth still goes through and can still
 * kill the character.
 */
#pragma once
#include "engine/core/Ref.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/ModifierEffect.hpp"

namespace orvane::common {

// The target takes no damage while its modifier is on.
class LockTakingDamageModifierEffect : public ModifierEffect {
 protected:
  void OnAdd(const CharacterStats&, CharacterStats&, const ActionParams* params) override {
    CharacterCache* target = params ? params->TargetCache() : nullptr;
    // Kept so that removal acts on the same character, whatever its context names by then; null
    // without a target, and then both steps do nothing.
    healthController_ = target ? target->GetCachedComponent<HealthController>() : nullptr;
    if (HealthController* health = healthController_.Get()) health->canTakeDamage = false;
  }
  void OnRemove(const CharacterStats&, CharacterStats&, const ActionParams*) override {
    if (HealthController* health = healthController_.Get()) health->canTakeDamage = true;
  }
  void OnRecycle() override { healthController_ = nullptr; }

 private:
  engine::Ref<HealthController> healthController_;

  ENGINE_FIELDS_WITH_BASE(LockTakingDamageModifierEffect, ModifierEffect)
};

}  // namespace orvane::common
