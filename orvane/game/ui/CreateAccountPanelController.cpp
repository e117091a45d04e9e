/*
 * Sends the typed email and passwords to the cloud wrapper and shows the outcome on the panel.
 * TryRegister attaches a success and an error handler, blocks the buttons and shows the loading
 * indicator; whichever handler answers undoes all three. The field checks are not made here: the
 * error handler receives a validation result and turns it into a mark at the matching field.
 */
#include "orvane/game/ui/CreateAccountPanelController.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/common/localization/StringKeys.hpp"
#include "orvane/game/ui/AccountPanelSupport.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CreateAccountPanelController);
ENGINE_TYPE(CreateAccountPanelController);

namespace {
using common::StringKeys;
using Validation = cloud::CredentialsValidationResult;

// An unassigned field reads as empty text, so the request is still sent and the cloud side judges
// it.
std::string TextOf(const engine::Ref<engine::ui::InputField>& field) {
  const engine::ui::InputField* f = field.Get();
  return f ? f->GetText() : std::string();
}
void Mark(const engine::Ref<TextfieldErrorController>& mark, std::string_view key) {
  if (TextfieldErrorController* m = mark.Get())
    m->ShowError(common::LocalizationController::GetLocalizedString(key));
}
}  // namespace

void CreateAccountPanelController::OnEnable() {
  AccountPanelSupport::BindClick(registerButton, this, &CreateAccountPanelController::TryRegister);
}

void CreateAccountPanelController::OnDisable() { AccountPanelSupport::UnbindClicks(registerButton, this); }

void CreateAccountPanelController::ShowPanel(std::function<void()> onBack) {
  // Passed as a copy, because the following line moves the action into onBackClicked.
  PanelController::ShowPanel(onBack);
  onBackClicked.Attach(std::move(onBack), {backButton.Get()});
  HideErrors();
}

void CreateAccountPanelController::HidePanel() {
  onBackClicked.Detach();
  HideErrors();
  PanelController::HidePanel();
}

void CreateAccountPanelController::TryRegister() {
  HideErrors();
  // Attached before the request goes out, so that an answer raised during the CreateEmail call
  // itself is not missed.
  SubscribeToCloudActions(true);
  SetButtonsInteractable(false);
  AccountPanelSupport::ShowSimpleLoading();
  cloud::CloudDataWrapper::Instance()->CreateEmail(TextOf(emailInput), TextOf(passwordInput),
                                                   TextOf(repeatInput));
}

void CreateAccountPanelController::FillFieldsWithData(std::string_view email, std::string_view password,
                                                      std::string_view repeated) {
  // Set without notifying, so filling or clearing the fields does not count as typing for
  // listeners of the inputs.
  if (engine::ui::InputField* f = emailInput.Get()) f->SetTextWithoutNotify(email);
  if (engine::ui::InputField* f = passwordInput.Get()) f->SetTextWithoutNotify(password);
  if (engine::ui::InputField* f = repeatInput.Get()) f->SetTextWithoutNotify(repeated);
}

void CreateAccountPanelController::ShowValidationErrors(const std::optional<cloud::CloudResult>& error,
                                                        Validation validation) {
  using Type = cloud::CloudResult::CloudResultType;
  if (!error) return;
  // A taken name is recognised by the result type alone, whatever the validation value says. After
  // it, only a format error goes on to the switch; other failures, such as those of a connection,
  // put no mark on a field.
  if (error->type == Type::UsernameTaken)
    return Mark(emailErrorController, StringKeys::This_User_Already_Exists);
  if (error->type != Type::InalidCredentialsFormat) return;
  switch (validation) {
    case Validation::MailIncorrectFormat:
      return Mark(emailErrorController, StringKeys::Please_Enter_Valid_Email);
    case Validation::PasswordToShort:
      return Mark(passwordErrorController, StringKeys::Password_Must_Be);
    case Validation::PasswordIncorrectFormat:
      return Mark(passwordErrorController, StringKeys::Password_Can_Contain);
    case Validation::PasswordsDoNotMatch:
      return Mark(repeatPasswordErrorController, StringKeys::Password_Do_Not_Match);
    // A format error whose validation says Correct points to no field, so nothing is marked.
    case Validation::Correct:
      return;
  }
}

void CreateAccountPanelController::HideErrors() {
  for (const engine::Ref<TextfieldErrorController>* mark :
       {&emailErrorController, &passwordErrorController, &repeatPasswordErrorController})
    if (TextfieldErrorController* m = mark->Get()) m->HideError(false);
}

// Back is blocked along with register, so the player cannot leave through it or send a second
// request while one is running.
void CreateAccountPanelController::SetButtonsInteractable(bool on) {
  AccountPanelSupport::SetInteractable(backButton, on);
  AccountPanelSupport::SetInteractable(registerButton, on);
}

// Both handlers are attached or detached together: an attempt ends with one of them, and the other
// must not stay behind for the next attempt.
void CreateAccountPanelController::SubscribeToCloudActions(bool on) {
  cloud::CloudDataWrapper::CloudActions& actions = AccountPanelSupport::CloudActions();
  AccountPanelSupport::Subscribe(on, this, actions.OnCreateEmailSuccess,
                                 &CreateAccountPanelController::OnRegisterSuccess, actions.OnCreateEmailError,
                                 &CreateAccountPanelController::OnRegisterError);
}

void CreateAccountPanelController::OnRegisterSuccess() {
  HideErrors();
  // The typed password does not remain in the inputs once the account exists.
  FillFieldsWithData("", "", "");
  AccountPanelSupport::HideSimpleLoading();
  SubscribeToCloudActions(false);
  SetButtonsInteractable(true);
  if (onAccountCreated) {
    // A copy is called, because the callback may replace or clear onAccountCreated, which would
    // destroy the function while it runs. It comes last, when the buttons, handlers and loading
    // indicator are already back to rest and the callback may hide this panel.
    const std::function<void()> created = onAccountCreated;
    created();
  }
}

void CreateAccountPanelController::OnRegisterError(const cloud::CloudResult& error, Validation validation) {
  logging::Info("cloud", "OnRegisterError");
  SubscribeToCloudActions(false);
  SetButtonsInteractable(true);
  // The fields keep their text, so the player can correct the marked one and try again.
  ShowValidationErrors(error, validation);
  AccountPanelSupport::HideSimpleLoading();
}

}  // namespace orvane::gralmok
