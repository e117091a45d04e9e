/*
 * Sets the search flag on the source's target controller, and does nothing when there is no source
 * or controller.
 */
#include "orvane/game/fighting/CheckForLockTargetSwitchCommand.hpp"

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/TargetController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CheckForLockTargetSwitchCommand);
ENGINE_TYPE(CheckForLockTargetSwitchCommand);

void CheckForLockTargetSwitchCommand::OnExecute(const common::ActionParamsPtr& params) {
  common::CharacterCache* caster = params ? params->SourceCache() : nullptr;
  auto* targets = caster ? caster->GetCachedComponent<TargetController>() : nullptr;
  if (!targets) return;
  // Enable and Disable are matched explicitly, so with another switch type the flag keeps its
  // value.
  if (switchType == common::SwitchType::Enable)
    targets->checkEnabled = true;
  else if (switchType == common::SwitchType::Disable)
    targets->checkEnabled = false;
}

}  // namespace orvane::gralmok
