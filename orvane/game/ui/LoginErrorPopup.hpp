#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/ui/CloudSuccessPanelController.hpp"
#include "orvane/game/ui/ForgottenPasswordPanelController.hpp"
#include "orvane/game/ui/GralPopup.hpp"
#include "orvane/game/ui/PasswordSendPanelController.hpp"
#include "orvane/game/ui/SignInOnErrorPanelController.hpp"

namespace orvane::gralmok {

// The popup of a stored e-mail login the backend refused: sign in again (the
// panel stores the typed login, and onSignIn retries with it), go on as a
// guest (onContinueAsGuest), or ask for a password reset. Four panels, one
// shown at a time; every show starts on the sign-in panel. The two actions
// are set after each showing and run at most once; hiding empties the
// sign-in fields, so no typed password stays in a hidden popup.
class LoginErrorPopup : public GralPopup {
 public:
  static constexpr std::string_view kLoggedInAs = "Successfully logged in as: ";

  void ShowPopup() override;
  void ShowPopupWithoutRefresh();
  void HidePopup() override;
  void FillPopupData(std::string_view email, std::string_view password);

  void ShowLoginFields();
  void ShowRestorePassword();
  void ShowSuccessRestorePanel(const std::string& email);
  void ShowSuccessLoginPanel();

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<ForgottenPasswordPanelController> forgottenPassword;
  engine::Ref<PasswordSendPanelController> forgottenPasswordSend;
  engine::Ref<SignInOnErrorPanelController> logIn;
  engine::Ref<CloudSuccessPanelController> success;
  // The sign-in panel's "forgotten password" control.
  engine::Ref<engine::ui::Button> restorePasswordButton;
  engine::Ref<engine::ui::Button> closeButton;

  std::function<void()> onSignIn;
  std::function<void()> onContinueAsGuest;

  ENGINE_FIELDS_WITH_BASE(LoginErrorPopup, GralPopup, forgottenPassword, forgottenPasswordSend, logIn,
                          success, restorePasswordButton, closeButton)

 private:
  void SubscribePanels();
  void UnsubscribePanels();
  void HideAllPanels();
  void ShowContent(PanelController* panel, std::function<void()> back);
  void ClosePopup();
  // Closes the popup, then takes the action, clears it and runs it.
  void Leave(std::function<void()>& chosen);
  void OnSignInClicked() { Leave(onSignIn); }
  void OnContinueAsGuestClicked() { Leave(onContinueAsGuest); }
  std::function<void()> Bound(void (LoginErrorPopup::*method)());
};

}  // namespace orvane::gralmok
