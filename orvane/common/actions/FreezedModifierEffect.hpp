/*
 * Finds the stats controller through the context's source, not its target, when the modifier is
 * added, and registers itself there as the holder of the freeze. The controller is remembered in a
 * Ref, so removal releases the freeze where it was placed and does nothing if that controller is
 * gone.
 */
#pragma once
#include "engine/core/Ref.hpp"
#include "orvane/common/actions/ModifierEffect.hpp"
#include "orvane/common/actions/StatsController.hpp"

namespace orvane::common {

// Holds a freeze on the source's stats controller while its modifier is on.
class FreezedModifierEffect : public ModifierEffect {
 protected:
  void OnAdd(const CharacterStats&, CharacterStats&, const ActionParams* params) override {
    engine::Object* source = params ? params->GetSource() : nullptr;
    statsController_ = source ? source->GetComponent<StatsController>() : nullptr;
    if (StatsController* controller = statsController_.Get()) controller->AddFreezeEffect(this);
  }
  void OnRemove(const CharacterStats&, CharacterStats&, const ActionParams*) override {
    if (StatsController* controller = statsController_.Get()) controller->RemoveFreezeEffect(this);
  }
  // A pooled copy must not carry the last stay's controller into its next use.
  void OnRecycle() override { statsController_ = nullptr; }

 private:
  engine::Ref<StatsController> statsController_;

  ENGINE_FIELDS_WITH_BASE(FreezedModifierEffect, ModifierEffect)
};

}  // namespace orvane::common
