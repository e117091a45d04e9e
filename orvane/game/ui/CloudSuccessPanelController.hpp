/*
 * Declares a panel that pairs a message text with two buttons sharing a single back action.
 */
#pragma once
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/PanelBackAction.hpp"
#include "orvane/game/ui/PanelController.hpp"

namespace orvane::gralmok {

// A success message; its back and OK buttons both run the back action.
class CloudSuccessPanelController : public PanelController {
 public:
  void HidePanel() override;
  void ShowPanel(std::function<void()> onBack) override;
  // Sets the message first and then goes through ShowPanel; with no popupDescription assigned the
  // panel still opens, without the text.
  void ShowPanelWithDescription(std::function<void()> onBack, std::string_view text);

  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::ui::Button> okButton;
  engine::Ref<engine::ui::Text> popupDescription;

  ENGINE_FIELDS_WITH_BASE(CloudSuccessPanelController, PanelController, backButton, okButton,
                          popupDescription)

 private:
  // Holds the action between ShowPanel and HidePanel for both buttons.
  PanelBackAction onBackClicked;
};

}  // namespace orvane::gralmok
