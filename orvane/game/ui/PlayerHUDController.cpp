/*
 * Turns the attributes tab's toggle on at a button press; without a toggle, nothing happens.
 */
#include "orvane/game/ui/PlayerHUDController.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PlayerHUDController);
ENGINE_TYPE(PlayerHUDController);

void PlayerHUDController::OpenAttributesTab() {
  if (engine::ui::Toggle* toggle = attributesTabToggle.Get()) toggle->SetIsOn(true);
}

}  // namespace orvane::gralmok
