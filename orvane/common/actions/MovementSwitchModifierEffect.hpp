#pragma once
#include "orvane/common/actions/ModifierEffect.hpp"
#include "orvane/common/characters/IMovementController.hpp"

namespace orvane::common {

// The target cannot move while its modifier is on. Every recalculation
// switches movement off again, so another modifier of the kind keeps it off
// when this one comes off.
class MovementSwitchModifierEffect : public ModifierEffect {
 protected:
  void OnAdd(const CharacterStats&, CharacterStats&, const ActionParams* params) override {
    SetMovementEnabled(params, false);
  }
  void OnRemove(const CharacterStats&, CharacterStats&, const ActionParams* params) override {
    SetMovementEnabled(params, true);
  }
  void OnRefresh(const CharacterStats&, CharacterStats&, const ActionParams* params) override {
    SetMovementEnabled(params, false);
  }

 private:
  static void SetMovementEnabled(const ActionParams* params, bool enabled) {
    CharacterCache* target = params ? params->TargetCache() : nullptr;
    if (auto* mover = target ? target->GetCachedComponent<IMovementController>() : nullptr)
      mover->SetMovementEnabled(enabled);
  }

  ENGINE_FIELDS_WITH_BASE(MovementSwitchModifierEffect, ModifierEffect)
};

}  // namespace orvane::common
