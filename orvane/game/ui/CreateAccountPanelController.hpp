#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/game/ui/PanelBackAction.hpp"
#include "orvane/game/ui/PanelController.hpp"
#include "orvane/game/ui/TextfieldErrorController.hpp"

namespace orvane::gralmok {

// Account creation: the cloud layer checks the three texts before it asks
// the backend; a refusal marks the field at fault and keeps what was typed,
// success empties the fields and raises onAccountCreated.
class CreateAccountPanelController : public PanelController {
 public:
  void HidePanel() override;
  void ShowPanel(std::function<void()> onBack) override;
  // Bound to the register button.
  void TryRegister();

  void FillFieldsWithData(std::string_view email, std::string_view password, std::string_view repeated);
  // The field mark of a failure; nothing for no failure or one no field owns.
  void ShowValidationErrors(const std::optional<cloud::CloudResult>& error,
                            cloud::CredentialsValidationResult validation);
  void HideErrors();
  void SetButtonsInteractable(bool on);

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::ui::Button> registerButton;
  engine::Ref<engine::ui::InputField> emailInput;
  engine::Ref<engine::ui::InputField> passwordInput;
  engine::Ref<engine::ui::InputField> repeatInput;
  engine::Ref<TextfieldErrorController> emailErrorController;
  engine::Ref<TextfieldErrorController> passwordErrorController;
  engine::Ref<TextfieldErrorController> repeatPasswordErrorController;
  std::function<void()> onAccountCreated;

  ENGINE_FIELDS_WITH_BASE(CreateAccountPanelController, PanelController, backButton, registerButton,
                          emailInput, passwordInput, repeatInput, emailErrorController,
                          passwordErrorController, repeatPasswordErrorController)

 private:
  void SubscribeToCloudActions(bool on);
  void OnRegisterSuccess();
  void OnRegisterError(const cloud::CloudResult& error, cloud::CredentialsValidationResult validation);

  PanelBackAction onBackClicked;
};

}  // namespace orvane::gralmok
