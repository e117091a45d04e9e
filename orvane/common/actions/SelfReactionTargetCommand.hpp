#pragma once
#include "orvane/common/actions/TargetCommand.hpp"

namespace orvane::common {

// Reports the action's source, so that a skill's reaction runs on its caster.
class SelfReactionTargetCommand : public TargetCommand {
 protected:
  void FindTargets() override {
    if (Params()) ReportTarget(Params()->GetSource(), false);
  }

  ENGINE_FIELDS_WITH_BASE(SelfReactionTargetCommand, TargetCommand)
};

}  // namespace orvane::common
