#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/game/ui/PanelBackAction.hpp"
#include "orvane/game/ui/PanelController.hpp"
#include "orvane/game/ui/TextfieldErrorController.hpp"

namespace orvane::gralmok {

// The e-mail sign-in: sends the typed address and password as they are (the
// backend judges them) and waits for the first outcome, buttons locked and
// the waiting popup up. Success empties both fields and raises onLoggedIn; a
// refusal keeps them and marks the field at fault.
class SignInPanelController : public PanelController {
 public:
  static constexpr std::string_view kWrongPassword = "Wrong password.";
  static constexpr std::string_view kUserNotExist = "User does not exist.";

  void HidePanel() override;
  void ShowPanel(std::function<void()> onBack) override;
  // Bound to the login button.
  virtual void TrySignIn();

  void FillInInputs(std::string_view email, std::string_view password);
  void HideErrors();
  void SetButtonsInteractable(bool on);

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::InputField> emailInput;
  engine::Ref<engine::ui::InputField> passwordInput;
  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::ui::Button> loginButton;
  engine::Ref<TextfieldErrorController> emailError;
  engine::Ref<TextfieldErrorController> passwordError;
  std::function<void()> onLoggedIn;

  ENGINE_FIELDS_WITH_BASE(SignInPanelController, PanelController, emailInput, passwordInput, backButton,
                          loginButton, emailError, passwordError)

 protected:
  std::string EmailText() const;
  std::string PasswordText() const;

 private:
  void SubscribeToCloudActions(bool on);
  void OnLoginSuccess();
  void OnLoginError(const cloud::CloudResult& error);
  void ShowLoginError(const cloud::CloudResult& error);

  PanelBackAction onBackClicked;
};

}  // namespace orvane::gralmok
