#pragma once
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/PanelBackAction.hpp"
#include "orvane/game/ui/PanelController.hpp"

namespace orvane::gralmok {

// Tells the player that the password-reset e-mail went to the address shown;
// its back and close buttons both run the back action of the showing.
class PasswordSendPanelController : public PanelController {
 public:
  void HidePanel() override;
  void ShowPanel(std::function<void()> onBack) override;
  void FillEmail(std::string_view address);

  bool HasBackAction() const { return backAction.IsHeld(); }

  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Text> email;

  ENGINE_FIELDS_WITH_BASE(PasswordSendPanelController, PanelController, backButton, closeButton, email)

 private:
  PanelBackAction backAction;
};

}  // namespace orvane::gralmok
