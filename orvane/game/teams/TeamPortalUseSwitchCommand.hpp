#pragma once
#include "orvane/common/actions/SwitchComponentCommand.hpp"

namespace orvane::gralmok {

// Allows or forbids portal use for the action's target; only the local
// player's own character is affected.
class TeamPortalUseSwitchCommand : public common::SwitchComponentCommand {
 protected:
  void OnExecute(const common::ActionParamsPtr& params) override;

  ENGINE_FIELDS_WITH_BASE(TeamPortalUseSwitchCommand, SwitchComponentCommand)
};

}  // namespace orvane::gralmok
