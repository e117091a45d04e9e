/*
 * Hands the target's character cache and the configured trigger name to FireAnimationTrigger once
 * per execution, keeping no state of its own between runs.
 */
#pragma once
#include <string>

#include "orvane/common/actions/AnimationTrigger.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {

// Fires an animator trigger on the target.
class TriggerAnimationCommand : public Command {
 public:
  std::string triggerName;

 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    FireAnimationTrigger(params->TargetCache(), triggerName);
  }

  ENGINE_FIELDS_WITH_BASE(TriggerAnimationCommand, Command, triggerName)
};

}  // namespace orvane::common
