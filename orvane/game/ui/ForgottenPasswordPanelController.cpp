/*
 * Runs a password reset from the panel: pressing send subscribes to the backend's two outcomes,
 * shows the loading sign and sends the typed address. Either outcome hides the sign and
 * unsubscribes before anything else happens. Success then hands the address to onPasswordReset,
 * while failure runs the back action.
 */
#include "orvane/game/ui/ForgottenPasswordPanelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/game/ui/AccountPanelSupport.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ForgottenPasswordPanelController);
ENGINE_TYPE(ForgottenPasswordPanelController);

void ForgottenPasswordPanelController::OnEnable() {
  AccountPanelSupport::BindClick(sendButton, this, &ForgottenPasswordPanelController::TryRestore);
}

void ForgottenPasswordPanelController::OnDisable() { AccountPanelSupport::UnbindClicks(sendButton, this); }

void ForgottenPasswordPanelController::ShowPanel(std::function<void()> onBack) {
  PanelController::ShowPanel(onBack);
  onBackClicked.Attach(std::move(onBack), {backButton.Get()});
}

void ForgottenPasswordPanelController::HidePanel() {
  onBackClicked.Detach();
  PanelController::HidePanel();
}

std::string ForgottenPasswordPanelController::EmailText() const {
  const engine::ui::InputField* f = email.Get();
  // A missing input field reads as an empty address.
  return f ? f->GetText() : std::string();
}

void ForgottenPasswordPanelController::TryRestore() {
  // Subscribing comes before the request, so that an answer given at once still finds its
  // handlers.
  SubscribeToCloudActions(true);
  AccountPanelSupport::ShowSimpleLoading();
  cloud::CloudDataWrapper::Instance()->ResetPassword(EmailText());
}

void ForgottenPasswordPanelController::SubscribeToCloudActions(bool on) {
  cloud::CloudDataWrapper::CloudActions& actions = AccountPanelSupport::CloudActions();
  AccountPanelSupport::Subscribe(
      on, this, actions.OnResetPassSuccess, &ForgottenPasswordPanelController::OnResetPassSuccess,
      actions.OnResetPassError, &ForgottenPasswordPanelController::OnResetPassError);
}

void ForgottenPasswordPanelController::OnResetPassSuccess() {
  AccountPanelSupport::HideSimpleLoading();
  SubscribeToCloudActions(false);
  if (onPasswordReset) {
    // The copy is what runs, so a listener that replaces or clears onPasswordReset does not
    // destroy the function in the middle of its own call.
    const std::function<void(const std::string&)> reset = onPasswordReset;
    reset(EmailText());
  }
}

void ForgottenPasswordPanelController::OnResetPassError(const cloud::CloudResult& /*error*/) {
  AccountPanelSupport::HideSimpleLoading();
  SubscribeToCloudActions(false);
  onBackClicked.Run();
}

}  // namespace orvane::gralmok
