#pragma once
#include "engine/core/Object.hpp"
#include "orvane/common/actions/SwitchComponentCommand.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/IMovementController.hpp"

namespace orvane::common {

// Switches the target's mover off (it stops at once) or on. The switch lasts
// until something switches the mover again.
class MovementSwitchCommand : public SwitchComponentCommand {
 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    engine::Object* target = params->GetTarget();
    auto* cache = target ? target->GetComponent<CharacterCache>() : nullptr;
    IMovementController* mover = cache ? cache->GetCachedComponent<IMovementController>() : nullptr;
    if (!mover) return;
    if (switchType == SwitchType::Disable)
      mover->SetMovementEnabled(false);
    else if (switchType == SwitchType::Enable)
      mover->SetMovementEnabled(true);
  }

  ENGINE_FIELDS_WITH_BASE(MovementSwitchCommand, SwitchComponentCommand)
};

}  // namespace orvane::common
