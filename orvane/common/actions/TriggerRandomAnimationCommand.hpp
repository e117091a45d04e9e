#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "orvane/common/actions/AnimationTrigger.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::common {

// Fires one of its triggers, drawn at random with equal chances (the same
// one may come twice in a row), on the caster.
class TriggerRandomAnimationCommand : public Command {
 public:
  std::vector<std::string> triggerNames;

  // The index a draw in [0, 1] picks among `count` names: a draw of exactly
  // 1 wraps to the first.
  static std::size_t IndexFor(float draw, std::size_t count) {
    const auto index = static_cast<std::size_t>(draw * static_cast<float>(count));
    return index >= count ? 0 : index;
  }

 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    if (triggerNames.empty()) return;
    const float draw = GetWorld().GetRandom().Value();
    FireAnimationTrigger(params->SourceCache(), triggerNames[IndexFor(draw, triggerNames.size())]);
  }

  ENGINE_FIELDS_WITH_BASE(TriggerRandomAnimationCommand, Command, triggerNames)
};

}  // namespace orvane::common
