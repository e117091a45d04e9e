#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "orvane/game/ui/GralPopup.hpp"

namespace orvane::gralmok {

// The popup of a failed stored login: a sign-in panel with the e-mail and
// password, a sign-in choice and a continue-as-guest choice. Leaving through
// either closes the popup and runs that choice's action at most once; the
// actions are set after each showing and dropped by the next. Signing in
// with an action stores the typed login first, so the retry uses it.
class LoginErrorPopup : public GralPopup {
 public:
  // Puts the two strings into the sign-in fields.
  void FillPopupData(std::string_view email, std::string_view password);

  void ShowPopup() override;
  void HidePopup() override;
  void SignInClicked();
  void ContinueAsGuestClicked();

  void OnEnable() override;
  void OnDisable() override;

  std::string Email() const;
  std::string Password() const;

  engine::Ref<engine::ui::InputField> emailField;
  engine::Ref<engine::ui::InputField> passwordField;
  engine::Ref<engine::ui::Button> signInButton;
  engine::Ref<engine::ui::Button> guestButton;
  engine::Ref<engine::ui::Button> closeButton;

  std::function<void()> onSignIn;
  std::function<void()> onContinueAsGuest;

  ENGINE_FIELDS_WITH_BASE(LoginErrorPopup, GralPopup, emailField, passwordField, signInButton, guestButton,
                          closeButton)

 private:
  void Leave(std::function<void()>& chosen);
};

}  // namespace orvane::gralmok
