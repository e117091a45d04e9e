/*
 * Has the modifier controller of the target's character drop its modifiers in one go; the reset
 * puts none of them back and only forgets the controller.
 */
#pragma once
#include "engine/core/Ref.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/actions/ModifierController.hpp"

namespace orvane::common {

// Takes every modifier off the target's character.
class ClearModifiersCommand : public Command {
 public:
  // Off by default, unlike destroyOnRemove of AddModifierCommand.
  bool destroyModifiers = false;

 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    ModifierController* controller = ModifierController::Of(params->TargetCache());
    if (!controller) return;
    modifierController_ = controller;
    controller->ClearModifiers(mTransform, destroyModifiers);
  }
  void OnStopAndReset() override { modifierController_ = nullptr; }

 private:
  engine::Ref<ModifierController> modifierController_;

  ENGINE_FIELDS_WITH_BASE(ClearModifiersCommand, Command, destroyModifiers)
};

}  // namespace orvane::common
