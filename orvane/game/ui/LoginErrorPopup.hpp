#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "orvane/game/ui/CustomInfoPopup.hpp"

namespace orvane::gralmok {

// The popup of a failed stored login. Shown with credentials it is a small
// sign-in panel: the stored e-mail and password, a "Retry" choice and a
// "Continue as guest" choice, each of which hides the popup and runs its
// action at most once. Shown as an information popup (no credentials) it is
// a plain message with its own text and an OK button.
class LoginErrorPopup : public CustomInfoPopup {
 public:
  void FillCredentials(std::string_view email, std::string_view password);
  // Both are dropped when the popup is shown again, and each runs at most once.
  void SetActions(std::function<void()> retry, std::function<void()> continueAsGuest);

  void ShowPopup() override;
  void RetryClicked();
  void ContinueAsGuestClicked();

  void OnEnable() override;
  void OnDisable() override;

  // The e-mail and password the player may correct before retrying.
  std::string Email() const;
  std::string Password() const;

  engine::Ref<engine::ui::InputField> emailField;
  engine::Ref<engine::ui::InputField> passwordField;
  engine::Ref<engine::ui::Button> retryButton;
  engine::Ref<engine::ui::Button> guestButton;

  ENGINE_FIELDS_WITH_BASE(LoginErrorPopup, CustomInfoPopup, emailField, passwordField, retryButton,
                          guestButton)

 private:
  void Leave(std::function<void()>& chosen);

  std::function<void()> retry_;
  std::function<void()> continueAsGuest_;
};

}  // namespace orvane::gralmok
