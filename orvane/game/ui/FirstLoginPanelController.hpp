#pragma once
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/ui/AccountManagementPopup.hpp"
#include "orvane/game/ui/PanelBackAction.hpp"
#include "orvane/game/ui/PanelController.hpp"

namespace orvane::gralmok {

// The guest's first panel of the account popup: register or log in.
class FirstLoginPanelController : public PanelController {
 public:
  void HidePanel() override;
  void ShowPanel(std::function<void()> onBack) override;
  // Bound to the register and log-in buttons.
  void ShowRegisterPanel();
  void ShowLogInPanel();

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::ui::Button> registerButton;
  engine::Ref<engine::ui::Button> logInButton;
  engine::Ref<AccountManagementPopup> accManagementPopup;

  ENGINE_FIELDS_WITH_BASE(FirstLoginPanelController, PanelController, backButton, registerButton, logInButton,
                          accManagementPopup)

 private:
  PanelBackAction onBackClicked;
};

}  // namespace orvane::gralmok
