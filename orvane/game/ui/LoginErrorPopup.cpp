#include "orvane/game/ui/LoginErrorPopup.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LoginErrorPopup);

void LoginErrorPopup::OnEnable() {
  CustomInfoPopup::OnEnable();
  Bind(retryButton, this, &LoginErrorPopup::RetryClicked);
  Bind(guestButton, this, &LoginErrorPopup::ContinueAsGuestClicked);
}

void LoginErrorPopup::OnDisable() {
  CustomInfoPopup::OnDisable();
  Unbind(retryButton);
  Unbind(guestButton);
}

void LoginErrorPopup::ShowPopup() {
  // An earlier showing's choices must not run for this one.
  retry_ = nullptr;
  continueAsGuest_ = nullptr;
  CustomInfoPopup::ShowPopup();
}

void LoginErrorPopup::FillCredentials(std::string_view email, std::string_view password) {
  if (engine::ui::InputField* field = emailField.Get()) field->SetTextWithoutNotify(email);
  if (engine::ui::InputField* field = passwordField.Get()) field->SetTextWithoutNotify(password);
}

void LoginErrorPopup::SetActions(std::function<void()> retry, std::function<void()> continueAsGuest) {
  retry_ = std::move(retry);
  continueAsGuest_ = std::move(continueAsGuest);
}

std::string LoginErrorPopup::Email() const {
  const engine::ui::InputField* field = emailField.Get();
  return field ? field->GetText() : std::string();
}

std::string LoginErrorPopup::Password() const {
  const engine::ui::InputField* field = passwordField.Get();
  return field ? field->GetText() : std::string();
}

void LoginErrorPopup::RetryClicked() {
  logging::Info("ui", "OBJ:{}.RetryClicked", GetObject().Name());
  Leave(retry_);
}

void LoginErrorPopup::ContinueAsGuestClicked() {
  logging::Info("ui", "OBJ:{}.ContinueAsGuestClicked", GetObject().Name());
  Leave(continueAsGuest_);
}

void LoginErrorPopup::Leave(std::function<void()>& chosen) {
  std::function<void()> action = std::move(chosen);
  retry_ = nullptr;
  continueAsGuest_ = nullptr;
  OnCloseClicked.Invoke(*this);
  if (action) action();
}

}  // namespace orvane::gralmok
