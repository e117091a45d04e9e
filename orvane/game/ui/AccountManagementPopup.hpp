#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/common/result/CloudErrorSource.hpp"
#include "orvane/game/ui/AccountPopupData.hpp"
#include "orvane/game/ui/CloudSuccessPanelController.hpp"
#include "orvane/game/ui/CreateAccountPanelController.hpp"
#include "orvane/game/ui/ForgottenPasswordPanelController.hpp"
#include "orvane/game/ui/GralPopup.hpp"
#include "orvane/game/ui/LoggedPanelController.hpp"
#include "orvane/game/ui/PanelController.hpp"
#include "orvane/game/ui/PasswordSendPanelController.hpp"
#include "orvane/game/ui/SignInPanelController.hpp"

namespace orvane::gralmok {

// The account popup: attach an e-mail account to the game, log into one,
// ask for a password reset, or, logged in, log out. It shows one of its
// seven panels at a time. A successful login or logout does not continue
// here: the player is marked unauthenticated and the game goes through the
// error-handling scene (source Start or Logout), which connects anew.
class AccountManagementPopup : public GralPopup {
 public:
  void ShowPopup() override;
  // Subscribes and shows without choosing a panel.
  void ShowPopupWithoutRefresh();
  void HidePopup() override;
  void FillPopupData(std::optional<AccountPopupData> params);

  void ShowCreateAccount();
  void ShowLoginFields();
  void ShowRestorePassword();
  void ShowSuccessRestorePanel(const std::string& email);
  void ShowSuccessLoginPanel();
  void ShowSuccessRegisterPanel();
  void ShowSuccessLogoutPanel();

  void OnEnable() override;
  void OnDisable() override;

  const std::optional<AccountPopupData>& PopupParams() const { return popupParams; }

  engine::Ref<engine::Object> popupContainer;
  // A FirstLoginPanelController.
  engine::Ref<PanelController> firstLogin;
  engine::Ref<LoggedPanelController> logged;
  engine::Ref<CreateAccountPanelController> createAccount;
  engine::Ref<ForgottenPasswordPanelController> forgottenPassword;
  engine::Ref<PasswordSendPanelController> forgottenPasswordSend;
  engine::Ref<SignInPanelController> logIn;
  engine::Ref<CloudSuccessPanelController> success;
  // The sign-in panel's "forgotten password" control.
  engine::Ref<engine::ui::Button> restorePasswordButton;

  ENGINE_FIELDS_WITH_BASE(AccountManagementPopup, GralPopup, popupContainer, firstLogin, logged,
                          createAccount, forgottenPassword, forgottenPasswordSend, logIn, success,
                          restorePasswordButton)

 private:
  void SubscribePanelEvents();
  void UnsubscribePanelEvents();
  void HideAllContent();
  void ShowContent(PanelController* panel, std::function<void()> back);
  void ShowMainContent();
  void ShowSuccessPanel(std::string_view text);
  void ClosePopup();
  void OnAccountCreated();
  void OnLoginSuccess();
  void OnLogoutSuccess();
  void OnPasswordReset(const std::string& email);
  // The handing over to the error-handling scene after a login or logout.
  void ReconnectThroughErrorScene(cloud::CloudErrorSource source);
  // A call of a member that does nothing once the popup is gone.
  std::function<void()> Bound(void (AccountManagementPopup::*method)());

  std::optional<AccountPopupData> popupParams;
  engine::CallbackId loggedOutId_ = 0;
};

}  // namespace orvane::gralmok
