#pragma once
#include <string>

#include "orvane/common/actions/AnimationTrigger.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {

// Fires an animator trigger on the caster, whoever the target is.
class TriggerAnimationOnSourceCommand : public Command {
 public:
  std::string triggerName;

 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    FireAnimationTrigger(params->SourceCache(), triggerName);
  }

  ENGINE_FIELDS_WITH_BASE(TriggerAnimationOnSourceCommand, Command, triggerName)
};

}  // namespace orvane::common
