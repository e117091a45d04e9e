#include "orvane/game/ui/ForgottenPasswordPanelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/game/ui/AccountPanelSupport.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ForgottenPasswordPanelController);

void ForgottenPasswordPanelController::OnEnable() {
  if (engine::ui::Button* b = sendButton.Get()) {
    b->onClick.RemoveOwner(this);
    b->onClick.Add(this, &ForgottenPasswordPanelController::TryRestore);
  }
}

void ForgottenPasswordPanelController::OnDisable() {
  if (engine::ui::Button* b = sendButton.Get()) b->onClick.RemoveOwner(this);
}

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
  return f ? f->GetText() : std::string();
}

void ForgottenPasswordPanelController::TryRestore() {
  SubscribeToCloudActions(true);
  AccountPanelSupport::ShowSimpleLoading();
  cloud::CloudDataWrapper::Instance()->ResetPassword(EmailText());
}

void ForgottenPasswordPanelController::SubscribeToCloudActions(bool on) {
  cloud::CloudDataWrapper::CloudActions& actions = AccountPanelSupport::CloudActions();
  actions.OnResetPassSuccess.RemoveOwner(this);
  actions.OnResetPassError.RemoveOwner(this);
  if (!on) return;
  actions.OnResetPassSuccess.Add(this, &ForgottenPasswordPanelController::OnResetPassSuccess);
  actions.OnResetPassError.Add(this, &ForgottenPasswordPanelController::OnResetPassError);
}

void ForgottenPasswordPanelController::OnResetPassSuccess() {
  AccountPanelSupport::HideSimpleLoading();
  SubscribeToCloudActions(false);
  if (onPasswordReset) {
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
