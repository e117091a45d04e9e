#include "orvane/game/ui/AccountManagementPopup.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/common/localization/StringKeys.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AccountManagementPopup);
ENGINE_TYPE(AccountManagementPopup);

namespace {
constexpr std::string_view kTag = "ui";
std::string Localized(std::string_view key) {
  return common::LocalizationController::GetLocalizedString(key);
}
}  // namespace

std::function<void()> AccountManagementPopup::Bound(void (AccountManagementPopup::*method)()) {
  return [self = engine::Ref<AccountManagementPopup>(this), method] {
    if (AccountManagementPopup* popup = self.Get()) (popup->*method)();
  };
}

void AccountManagementPopup::OnEnable() {
  Bind(restorePasswordButton, this, &AccountManagementPopup::ShowRestorePassword);
}

void AccountManagementPopup::OnDisable() { Unbind(restorePasswordButton); }

void AccountManagementPopup::ShowPopup() {
  logging::Info(kTag, "ShowPopup: AccountManagementPopup");
  SubscribePanelEvents();
  GralPopup::ShowPopup();
  if (!popupParams) ShowMainContent();
}

void AccountManagementPopup::ShowPopupWithoutRefresh() {
  SubscribePanelEvents();
  GralPopup::ShowPopup();
}

void AccountManagementPopup::HidePopup() {
  UnsubscribePanelEvents();
  GralPopup::HidePopup();
}

void AccountManagementPopup::FillPopupData(std::optional<AccountPopupData> params) {
  popupParams = std::move(params);
  if (!popupParams || popupParams->tab == AccountPopupTab::FirstTab) return ShowMainContent();
  if (popupParams->tab != AccountPopupTab::Create) return;
  ShowCreateAccount();
  if (CreateAccountPanelController* panel = createAccount.Get()) {
    panel->ShowValidationErrors(popupParams->cloudError, popupParams->validationResult);
    panel->FillFieldsWithData(popupParams->email, popupParams->password, popupParams->passwordRepeat);
  }
}

void AccountManagementPopup::ShowCreateAccount() {
  ShowContent(createAccount.Get(), Bound(&AccountManagementPopup::ShowMainContent));
}

void AccountManagementPopup::ShowLoginFields() {
  if (ForgottenPasswordPanelController* panel = forgottenPassword.Get()) panel->HidePanel();
  ShowContent(logIn.Get(), Bound(&AccountManagementPopup::ShowMainContent));
}

void AccountManagementPopup::ShowRestorePassword() {
  ShowContent(forgottenPassword.Get(), Bound(&AccountManagementPopup::ShowLoginFields));
}

void AccountManagementPopup::ShowSuccessRestorePanel(const std::string& email) {
  HideAllContent();
  PasswordSendPanelController* panel = forgottenPasswordSend.Get();
  if (!panel) return;
  panel->FillEmail(email);
  panel->ShowPanel(Bound(&AccountManagementPopup::ClosePopup));
}

void AccountManagementPopup::ShowSuccessLoginPanel() {
  ShowSuccessPanel(Localized(common::StringKeys::Successfully_Logged_In) + " " +
                   cloud::CloudStatus::GetUsername());
}

void AccountManagementPopup::ShowSuccessRegisterPanel() {
  ShowSuccessPanel(Localized(common::StringKeys::Successfully_Created_Account) + " " +
                   cloud::CloudStatus::GetUsername());
}

void AccountManagementPopup::ShowSuccessLogoutPanel() {
  ShowSuccessPanel(Localized(common::StringKeys::You_Have_Been_Successfully_Logged_Out));
}

void AccountManagementPopup::SubscribePanelEvents() {
  UnsubscribePanelEvents();
  if (CreateAccountPanelController* panel = createAccount.Get())
    panel->onAccountCreated = Bound(&AccountManagementPopup::OnAccountCreated);
  if (LoggedPanelController* panel = logged.Get())
    loggedOutId_ = panel->OnLoggedOut.Add(this, &AccountManagementPopup::OnLogoutSuccess);
  if (SignInPanelController* panel = logIn.Get())
    panel->onLoggedIn = Bound(&AccountManagementPopup::OnLoginSuccess);
  if (ForgottenPasswordPanelController* panel = forgottenPassword.Get())
    panel->onPasswordReset = [self = engine::Ref<AccountManagementPopup>(this)](const std::string& email) {
      if (AccountManagementPopup* popup = self.Get()) popup->OnPasswordReset(email);
    };
}

void AccountManagementPopup::UnsubscribePanelEvents() {
  if (CreateAccountPanelController* panel = createAccount.Get()) panel->onAccountCreated = nullptr;
  if (LoggedPanelController* panel = logged.Get()) panel->OnLoggedOut.Remove(loggedOutId_);
  loggedOutId_ = 0;
  if (SignInPanelController* panel = logIn.Get()) panel->onLoggedIn = nullptr;
  if (ForgottenPasswordPanelController* panel = forgottenPassword.Get()) panel->onPasswordReset = nullptr;
}

void AccountManagementPopup::HideAllContent() {
  logging::Info(kTag, "Hide all content in AccManagement");
  PanelController* panels[] = {firstLogin.Get(),
                               logged.Get(),
                               logIn.Get(),
                               createAccount.Get(),
                               forgottenPassword.Get(),
                               forgottenPasswordSend.Get(),
                               success.Get()};
  for (PanelController* panel : panels)
    if (panel) panel->HidePanel();
}

void AccountManagementPopup::ShowContent(PanelController* panel, std::function<void()> back) {
  if (!PanelController::AnnounceShowing(panel, "AccountManagementPopup")) return;
  HideAllContent();
  panel->ShowPanel(std::move(back));
}

void AccountManagementPopup::ShowMainContent() {
  PanelController* main = cloud::CloudStatus::IsEmailAuthenticated()
                              ? static_cast<PanelController*>(logged.Get())
                              : firstLogin.Get();
  ShowContent(main, Bound(&AccountManagementPopup::ClosePopup));
}

void AccountManagementPopup::ShowSuccessPanel(std::string_view text) {
  HideAllContent();
  if (CloudSuccessPanelController* panel = success.Get())
    panel->ShowPanelWithDescription(Bound(&AccountManagementPopup::ClosePopup), text);
}

void AccountManagementPopup::ClosePopup() {
  HideAllContent();
  OnCloseClicked.Invoke(*this);
  HidePopup();
}

void AccountManagementPopup::OnAccountCreated() {
  if (CreateAccountPanelController* panel = createAccount.Get()) panel->HidePanel();
  ShowSuccessRegisterPanel();
}

void AccountManagementPopup::OnLoginSuccess() { ReconnectThroughErrorScene(cloud::CloudErrorSource::Start); }

void AccountManagementPopup::OnLogoutSuccess() {
  ReconnectThroughErrorScene(cloud::CloudErrorSource::Logout);
}

void AccountManagementPopup::ReconnectThroughErrorScene(cloud::CloudErrorSource source) {
  // Marked unauthenticated (and so disconnected): the error-handling scene's retry starts a fresh connection.
  cloud::InnerCloudStatus::Instance()->SetUnathenticated();
  GlobalFlowController::Instance()->LoadErrorHandlingScene(source, nullptr);
  ClosePopup();
}

void AccountManagementPopup::OnPasswordReset(const std::string& email) { ShowSuccessRestorePanel(email); }

}  // namespace orvane::gralmok
