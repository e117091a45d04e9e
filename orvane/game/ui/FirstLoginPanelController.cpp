/*
 * Leads a guest from the first account panel on to registering or logging in: while the panel is
 * enabled, each of the two buttons has the popup open its own panel and then hides this one. The
 * back action handed to ShowPanel stays attached until HidePanel.
 */
#include "orvane/game/ui/FirstLoginPanelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/game/ui/AccountPanelSupport.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(FirstLoginPanelController);
ENGINE_TYPE(FirstLoginPanelController);

void FirstLoginPanelController::OnEnable() {
  AccountPanelSupport::BindClick(registerButton, this, &FirstLoginPanelController::ShowRegisterPanel);
  AccountPanelSupport::BindClick(logInButton, this, &FirstLoginPanelController::ShowLogInPanel);
}

void FirstLoginPanelController::OnDisable() {
  AccountPanelSupport::UnbindClicks(registerButton, this);
  AccountPanelSupport::UnbindClicks(logInButton, this);
}

void FirstLoginPanelController::ShowPanel(std::function<void()> onBack) {
  PanelController::ShowPanel(onBack);
  // The base call above took a copy of onBack; it is moved only here, so the two calls cannot
  // change places.
  onBackClicked.Attach(std::move(onBack), {backButton.Get()});
  logging::Info("ui", "First login panel shown");
}

void FirstLoginPanelController::HidePanel() {
  onBackClicked.Detach();
  PanelController::HidePanel();
  logging::Info("ui", "First login panel hided");
}

void FirstLoginPanelController::ShowRegisterPanel() {
  // The popup is asked first and this panel hides last; with no popup set, only the hiding
  // happens.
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
