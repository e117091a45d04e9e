/*
 * Extends the base panel's showing and hiding with a back action that is held only while the panel
 * is shown.
 */
#include "orvane/game/ui/PasswordSendPanelController.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PasswordSendPanelController);
ENGINE_TYPE(PasswordSendPanelController);

void PasswordSendPanelController::ShowPanel(std::function<void()> onBack) {
  // The base gets a copy, because the next line moves the action away and still needs it whole.
  PanelController::ShowPanel(onBack);
  backAction.Attach(std::move(onBack), {backButton.Get(), closeButton.Get()});
}

void PasswordSendPanelController::HidePanel() {
  PanelController::HidePanel();
  backAction.Detach();
}

void PasswordSendPanelController::FillEmail(std::string_view address) {
  if (engine::ui::Text* text = email.Get()) text->text = std::string(address);
}

}  // namespace orvane::gralmok
