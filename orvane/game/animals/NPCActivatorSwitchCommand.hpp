/*
 * Turns a switch action into a change of forceInactive on the target's activator. Enable only
 * clears that flag and does not force the animal to run: NPCActivator::CheckActive still answers
 * by ownership.
 */
#pragma once
#include "engine/core/Object.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/actions/SwitchComponentCommand.hpp"
#include "orvane/game/animals/NPCActivator.hpp"

namespace orvane::gralmok {

// Holds the target animal's behaviour off (Disable) or lets its activator
// decide again (Enable).
class NPCActivatorSwitchCommand : public common::SwitchComponentCommand {
 protected:
  void OnExecute(const common::ActionParamsPtr& params) override {
    engine::Object* target = params->GetTarget();
    auto* activator = target ? target->GetComponent<NPCActivator>() : nullptr;
    // No target, or one without an NPCActivator, makes the command do nothing.
    if (!activator) return;
    if (switchType == common::SwitchType::Enable)
      activator->forceInactive = false;
    else if (switchType == common::SwitchType::Disable)
      activator->forceInactive = true;
    else
      return;
    // Reached only after the flag was written, as other switch types return above.
    activator->Refresh();
  }

  ENGINE_FIELDS_WITH_BASE(NPCActivatorSwitchCommand, SwitchComponentCommand)
};

}  // namespace orvane::gralmok
