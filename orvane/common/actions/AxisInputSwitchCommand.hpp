#pragma once
#include "engine/core/Object.hpp"
#include "orvane/common/actions/SwitchComponentCommand.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/input/InputController.hpp"

namespace orvane::common {

// Locks (Disable) or frees (Enable) the stick of the scene's input while a
// skill holds its caster still. Only the device that controls the caster
// changes its input, and nothing is given back when the action ends.
class AxisInputSwitchCommand : public SwitchComponentCommand {
 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    CharacterCache* source = params->SourceCache();
    if (!source || !source->IsMine()) return;
    auto* input = engine::FindFirst<InputController>();
    if (!input) return;
    if (switchType == SwitchType::Enable)
      input->SetLockAxis(false);
    else if (switchType == SwitchType::Disable)
      input->SetLockAxis(true);
  }

  ENGINE_FIELDS_WITH_BASE(AxisInputSwitchCommand, SwitchComponentCommand)
};

}  // namespace orvane::common
