#pragma once
#include "engine/data/AssetRef.hpp"
#include "orvane/common/actions/AnimationTrigger.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/characters/AnimationGroup.hpp"

namespace orvane::common {

// Fires the group's next trigger on the target. The group remembers what it
// played last, so commands sharing it do not repeat each other either.
class PlayAnimationGroupCommand : public Command {
 public:
  engine::AssetRef<AnimationGroup> animationGroup;

 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    AnimationGroup* group = animationGroup.Get();
    if (!group) return;
    FireAnimationTrigger(params->TargetCache(), group->GetRandomTrigger());
  }

  ENGINE_FIELDS_WITH_BASE(PlayAnimationGroupCommand, Command, animationGroup)
};

}  // namespace orvane::common
