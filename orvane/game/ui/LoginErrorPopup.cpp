#include "orvane/game/ui/LoginErrorPopup.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/StoredLogin.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LoginErrorPopup);

void LoginErrorPopup::OnEnable() {
  Bind(signInButton, this, &LoginErrorPopup::SignInClicked);
  Bind(guestButton, this, &LoginErrorPopup::ContinueAsGuestClicked);
  Bind(closeButton, this, &LoginErrorPopup::CloseButtonClicked);
}

void LoginErrorPopup::OnDisable() {
  Unbind(signInButton);
  Unbind(guestButton);
  Unbind(closeButton);
}

void LoginErrorPopup::ShowPopup() {
  // An earlier showing's choices must not run for this one.
  onSignIn = nullptr;
  onContinueAsGuest = nullptr;
  GralPopup::ShowPopup();
}

void LoginErrorPopup::HidePopup() {
  // The typed password does not stay in a hidden popup.
  FillPopupData("", "");
  GralPopup::HidePopup();
}

void LoginErrorPopup::FillPopupData(std::string_view email, std::string_view password) {
  if (engine::ui::InputField* field = emailField.Get()) field->SetTextWithoutNotify(email);
  if (engine::ui::InputField* field = passwordField.Get()) field->SetTextWithoutNotify(password);
}

std::string LoginErrorPopup::Email() const {
  const engine::ui::InputField* field = emailField.Get();
  return field ? field->GetText() : std::string();
}

std::string LoginErrorPopup::Password() const {
  const engine::ui::InputField* field = passwordField.Get();
  return field ? field->GetText() : std::string();
}

void LoginErrorPopup::SignInClicked() {
  logging::Info("ui", "OBJ:{}.SignInClicked", GetObject().Name());
  // The retry signs in with what the player typed, which may correct the stored login.
  if (onSignIn) {
    const std::string email = Email();
    if (!email.empty()) {
      cloud::StoredLogin::SetStoredUsername(email);
      cloud::StoredLogin::SetStoredPassword(Password());
    }
  }
  Leave(onSignIn);
}

void LoginErrorPopup::ContinueAsGuestClicked() {
  logging::Info("ui", "OBJ:{}.ContinueAsGuestClicked", GetObject().Name());
  Leave(onContinueAsGuest);
}

void LoginErrorPopup::Leave(std::function<void()>& chosen) {
  std::function<void()> action = std::move(chosen);
  onSignIn = nullptr;
  onContinueAsGuest = nullptr;
  OnCloseClicked.Invoke(*this);
  if (action) action();
}

}  // namespace orvane::gralmok
