/*
 * Runs one back action from two buttons for as long as the panel is shown. ShowPanel attaches it
 * and HidePanel detaches it, so the two calls belong in pairs.
 */
#include "orvane/game/ui/CloudSuccessPanelController.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CloudSuccessPanelController);
ENGINE_TYPE(CloudSuccessPanelController);

void CloudSuccessPanelController::ShowPanel(std::function<void()> onBack) {
  // The base gets onBack unmoved, since the next line still needs it and moves it away.
  PanelController::ShowPanel(onBack);
  onBackClicked.Attach(std::move(onBack), {backButton.Get(), okButton.Get()});
  logging::Info("ui", "Cloud Success panel shown");
}

void CloudSuccessPanelController::HidePanel() {
  onBackClicked.Detach();
  PanelController::HidePanel();
}

void CloudSuccessPanelController::ShowPanelWithDescription(std::function<void()> onBack,
                                                           std::string_view text) {
  // ShowPanel alone does not touch this text, so an earlier description stays.
  if (engine::ui::Text* description = popupDescription.Get()) description->text = std::string(text);
  ShowPanel(std::move(onBack));
}

}  // namespace orvane::gralmok
