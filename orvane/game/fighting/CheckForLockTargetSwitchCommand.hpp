#pragma once
#include "orvane/common/actions/SwitchComponentCommand.hpp"

namespace orvane::gralmok {

// Switches the caster's target search on or off; it stays as set after the
// action ends.
class CheckForLockTargetSwitchCommand : public common::SwitchComponentCommand {
 protected:
  void OnExecute(const common::ActionParamsPtr& params) override;

  ENGINE_FIELDS_WITH_BASE(CheckForLockTargetSwitchCommand, SwitchComponentCommand)
};

}  // namespace orvane::gralmok
