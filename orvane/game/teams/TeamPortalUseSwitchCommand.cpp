/*
 * Turns an enable or disable action into a call to TeamPortalController that sets the portal
 * permission of the action's target.
 */
#include "orvane/game/teams/TeamPortalUseSwitchCommand.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamPortalUseSwitchCommand);
ENGINE_TYPE(TeamPortalUseSwitchCommand);

void TeamPortalUseSwitchCommand::OnExecute(const common::ActionParamsPtr& params) {
  engine::Object* target = params ? params->GetTarget() : nullptr;
  auto* character = target ? target->GetComponent<common::CharacterCache>() : nullptr;
  // Missing params, a missing target or a target without a CharacterCache all end here with
  // nothing switched.
  if (!character) return;
  // A switch type other than Enable or Disable leaves the permission as it is.
  if (switchType == common::SwitchType::Enable)
    TeamPortalController::Instance()->SwitchPortalUsePermission(character, true);
  else if (switchType == common::SwitchType::Disable)
    TeamPortalController::Instance()->SwitchPortalUsePermission(character, false);
}

}  // namespace orvane::gralmok
