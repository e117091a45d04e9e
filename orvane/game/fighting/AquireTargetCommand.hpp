#pragma once
#include "engine/core/Ref.hpp"
#include "orvane/common/actions/TargetCommand.hpp"
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

// Makes the caster's locked target the target of the action's reactions, for
// as long as the lock holds.
class AquireTargetCommand : public common::TargetCommand {
 protected:
  void OnExecute(const common::ActionParamsPtr& params) override;
  void FindTargets() override;

 private:
  engine::Ref<common::CharacterCache> owner_;

  ENGINE_FIELDS_WITH_BASE(AquireTargetCommand, TargetCommand)
};

}  // namespace orvane::gralmok
