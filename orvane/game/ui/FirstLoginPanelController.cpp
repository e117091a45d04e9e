#include "orvane/game/ui/FirstLoginPanelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(FirstLoginPanelController);

void FirstLoginPanelController::OnEnable() {
  if (engine::ui::Button* b = registerButton.Get()) {
    b->onClick.RemoveOwner(this);
    b->onClick.Add(this, &FirstLoginPanelController::ShowRegisterPanel);
  }
  if (engine::ui::Button* b = logInButton.Get()) {
    b->onClick.RemoveOwner(this);
    b->onClick.Add(this, &FirstLoginPanelController::ShowLogInPanel);
  }
}

void FirstLoginPanelController::OnDisable() {
  if (engine::ui::Button* b = registerButton.Get()) b->onClick.RemoveOwner(this);
  if (engine::ui::Button* b = logInButton.Get()) b->onClick.RemoveOwner(this);
}

void FirstLoginPanelController::ShowPanel(std::function<void()> onBack) {
  PanelController::ShowPanel(onBack);
  onBackClicked.Attach(std::move(onBack), {backButton.Get()});
  logging::Info("ui", "First login panel shown");
}

void FirstLoginPanelController::HidePanel() {
  onBackClicked.Detach();
  PanelController::HidePanel();
  logging::Info("ui", "First login panel hided");
}

void FirstLoginPanelController::ShowRegisterPanel() {
  if (AccountManagementPopup* popup = accManagementPopup.Get()) popup->ShowCreateAccount();
  logging::Info("ui", "Show Register panel clicked");
  HidePanel();
}

void FirstLoginPanelController::ShowLogInPanel() {
  if (AccountManagementPopup* popup = accManagementPopup.Get()) popup->ShowLoginFields();
  logging::Info("ui", "Show LogIn panel clicked");
  HidePanel();
}

}  // namespace orvane::gralmok
