/*
 * Reports the target locked by the action's source. OnExecute stores the source and FindTargets
 * looks up its lock afresh at each call, so a changed or released lock is noticed.
 */
#include "orvane/game/fighting/AquireTargetCommand.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/ITargetController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AquireTargetCommand);
ENGINE_TYPE(AquireTargetCommand);

void AquireTargetCommand::OnExecute(const common::ActionParamsPtr& params) {
  // Stored before the base class runs, because FindTargets has no parameters and relies on it.
  owner_ = params ? params->SourceCache() : nullptr;
  if (!owner_) {
    logging::Error("actions", "No Source is setup for {}!", Name());
    return;
  }
  TargetCommand::OnExecute(params);
}

void AquireTargetCommand::FindTargets() {
  common::CharacterCache* owner = owner_.Get();
  auto* targets = owner ? owner->GetCachedComponent<common::ITargetController>() : nullptr;
  if (common::CharacterCache* locked = targets ? targets->LockedTarget() : nullptr)
    ReportTarget(&locked->GetObject(), false);
}

}  // namespace orvane::gralmok
