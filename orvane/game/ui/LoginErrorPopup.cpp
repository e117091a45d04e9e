/*
 * Switches the popup between its panels and carries the player's choice back to the caller.
 * Showing wires the panels' callbacks to this popup, and hiding clears them. Three panels go
 * through ShowContent, while the success panel has its own path because it takes a description.
 * Callers set onSignIn and onContinueAsGuest after ShowPopup, which clears both.
 */
#include "orvane/game/ui/LoginErrorPopup.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LoginErrorPopup);
ENGINE_TYPE(LoginErrorPopup);

// Wraps a method in a callback that holds a Ref, so a panel that still stores it after the popup
// is gone calls nothing.
std::function<void()> LoginErrorPopup::Bound(void (LoginErrorPopup::*method)()) {
  return [self = engine::Ref<LoginErrorPopup>(this), method] {
    if (LoginErrorPopup* popup = self.Get()) (popup->*method)();
  };
}

void LoginErrorPopup::OnEnable() {
  Bind(restorePasswordButton, this, &LoginErrorPopup::ShowRestorePassword);
  Bind(closeButton, this, &LoginErrorPopup::CloseButtonClicked);
}

void LoginErrorPopup::OnDisable() {
  Unbind(restorePasswordButton);
  Unbind(closeButton);
}

void LoginErrorPopup::ShowPopup() {
  // An earlier showing's choices must not run for this one.
  onSignIn = nullptr;
  onContinueAsGuest = nullptr;
  SubscribePanels();
  GralPopup::ShowPopup();
  HideAllPanels();
  ShowLoginFields();
}

// Leaves the panels and both actions as they are; only the wiring is renewed, since HidePopup
// clears it.
void LoginErrorPopup::ShowPopupWithoutRefresh() {
  SubscribePanels();
  GralPopup::ShowPopup();
}

void LoginErrorPopup::HidePopup() {
  UnsubscribePanels();
  HideAllPanels();
  if (SignInOnErrorPanelController* panel = logIn.Get()) panel->Reset();
  GralPopup::HidePopup();
}

void LoginErrorPopup::FillPopupData(std::string_view email, std::string_view password) {
  if (SignInOnErrorPanelController* panel = logIn.Get()) panel->FillInInputs(email, password);
  HideAllPanels();
  ShowLoginFields();
}

// Assignment replaces the earlier function, so wiring twice without a hide in between still gives
// one call per event.
void LoginErrorPopup::SubscribePanels() {
  if (SignInOnErrorPanelController* panel = logIn.Get()) {
    panel->onSignIn = Bound(&LoginErrorPopup::OnSignInClicked);
    panel->onContinueAsGuest = Bound(&LoginErrorPopup::OnContinueAsGuestClicked);
  }
  if (ForgottenPasswordPanelController* panel = forgottenPassword.Get())
    panel->onPasswordReset = [self = engine::Ref<LoginErrorPopup>(this)](const std::string& email) {
      if (LoginErrorPopup* popup = self.Get()) popup->ShowSuccessRestorePanel(email);
    };
}

void LoginErrorPopup::UnsubscribePanels() {
  if (SignInOnErrorPanelController* panel = logIn.Get()) {
    panel->onSignIn = nullptr;
    panel->onContinueAsGuest = nullptr;
  }
  if (ForgottenPasswordPanelController* panel = forgottenPassword.Get()) panel->onPasswordReset = nullptr;
}

void LoginErrorPopup::HideAllPanels() {
  PanelController* panels[] = {logIn.Get(), forgottenPassword.Get(), forgottenPasswordSend.Get(),
                               success.Get()};
  for (PanelController* panel : panels)
    if (panel) panel->HidePanel();
}

void LoginErrorPopup::ShowContent(PanelController* panel, std::function<void()> back) {
  // Checked before hiding: when the announcement fails, this method leaves the panels as they are.
  if (!PanelController::AnnounceShowing(panel, "LoginErrorPopup")) return;
  HideAllPanels();
  panel->ShowPanel(std::move(back));
}

void LoginErrorPopup::ShowLoginFields() {
  if (ForgottenPasswordPanelController* panel = forgottenPassword.Get()) panel->HidePanel();
  // No panel comes before this one, so its back action shows the same panel again.
  ShowContent(logIn.Get(), Bound(&LoginErrorPopup::ShowLoginFields));
}

void LoginErrorPopup::ShowRestorePassword() {
  ShowContent(forgottenPassword.Get(), Bound(&LoginErrorPopup::ShowLoginFields));
}

void LoginErrorPopup::ShowSuccessRestorePanel(const std::string& email) {
  HideAllPanels();
  PasswordSendPanelController* panel = forgottenPasswordSend.Get();
  if (!panel) return;
  panel->FillEmail(email);
  ShowContent(panel, Bound(&LoginErrorPopup::ShowLoginFields));
}

void LoginErrorPopup::ShowSuccessLoginPanel() {
  CloudSuccessPanelController* panel = success.Get();
  // Checked before hiding, so without a success panel the current one stays up.
  if (!panel) return;
  HideAllPanels();
  const std::string text = std::string(kLoggedInAs) + cloud::CloudStatus::GetUsername();
  // OK leaves as a sign-in: the action is taken and cleared before it runs,
  // so a retry that shows this popup again keeps the action it sets.
  panel->ShowPanelWithDescription(Bound(&LoginErrorPopup::OnSignInClicked), text);
}

void LoginErrorPopup::ClosePopup() {
  // Listeners run before HidePopup resets the sign-in panel.
  OnCloseClicked.Invoke(*this);
  HidePopup();
}

// Here chosen is the member itself, so it is emptied before anything else runs. If onSignIn
// retries, is refused and the caller sets a new onSignIn, clearing after the call would wipe the
// new one. The local copy keeps the running action alive meanwhile.
void LoginErrorPopup::Leave(std::function<void()>& chosen) {
  std::function<void()> action = std::move(chosen);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  chosen = nullptr;
  ClosePopup();
  if (action) action();
}

}  // namespace orvane::gralmok
