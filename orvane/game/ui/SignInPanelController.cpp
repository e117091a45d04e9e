/*
 * Runs one e-mail login at a time: TrySignIn locks the buttons, subscribes to the cloud outcomes,
 * shows the waiting popup and sends the request. Whichever outcome arrives, its handler undoes all
 * three before it reports the result. The cloud events are shared, so the panel listens to them
 * just while its own request is pending.
 */
#include "orvane/game/ui/SignInPanelController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/game/ui/AccountPanelSupport.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SignInPanelController);
ENGINE_TYPE(SignInPanelController);

namespace {
void HideMark(const engine::Ref<TextfieldErrorController>& mark) {
  if (TextfieldErrorController* m = mark.Get()) m->HideError(false);
}
std::string TextOf(const engine::Ref<engine::ui::InputField>& field) {
  const engine::ui::InputField* f = field.Get();
  return f ? f->GetText() : std::string();
}
}  // namespace

void SignInPanelController::OnEnable() {
  // Through the virtual, so a derived panel's own sign-in serves its button.
  AccountPanelSupport::BindClick(loginButton, this, &SignInPanelController::TrySignIn);
}

void SignInPanelController::OnDisable() { AccountPanelSupport::UnbindClicks(loginButton, this); }

void SignInPanelController::ShowPanel(std::function<void()> onBack) {
  // The base gets a copy first, because the next line moves onBack away.
  PanelController::ShowPanel(onBack);
  onBackClicked.Attach(std::move(onBack), {backButton.Get()});
}

void SignInPanelController::HidePanel() {
  onBackClicked.Detach();
  PanelController::HidePanel();
}

void SignInPanelController::TrySignIn() {
  SetButtonsInteractable(false);
  // Subscribing comes before the request, so an outcome raised from within LoginEmail itself would
  // still be heard.
  SubscribeToCloudActions(true);
  AccountPanelSupport::ShowSimpleLoading();
  cloud::CloudDataWrapper::Instance()->LoginEmail(EmailText(), PasswordText(), false);
}

void SignInPanelController::FillInInputs(std::string_view email, std::string_view password) {
  // The fields are filled without raising their change events, so listeners to typing do not react
  // to text set by code.
  if (engine::ui::InputField* f = emailInput.Get()) f->SetTextWithoutNotify(email);
  if (engine::ui::InputField* f = passwordInput.Get()) f->SetTextWithoutNotify(password);
}

void SignInPanelController::HideErrors() {
  HideMark(emailError);
  HideMark(passwordError);
}

void SignInPanelController::SetButtonsInteractable(bool on) {
  AccountPanelSupport::SetInteractable(backButton, on);
  AccountPanelSupport::SetInteractable(loginButton, on);
}

std::string SignInPanelController::EmailText() const { return TextOf(emailInput); }
std::string SignInPanelController::PasswordText() const { return TextOf(passwordInput); }

// Success and error are added and removed as a pair, so after either outcome neither handler stays
// behind to answer a later login.
void SignInPanelController::SubscribeToCloudActions(bool on) {
  cloud::CloudDataWrapper::CloudActions& actions = AccountPanelSupport::CloudActions();
  AccountPanelSupport::Subscribe(on, this, actions.OnLoginEmailSuccess,
                                 &SignInPanelController::OnLoginSuccess, actions.OnLoginEmailError,
                                 &SignInPanelController::OnLoginError);
}

void SignInPanelController::OnLoginSuccess() {
  HideErrors();
  SetButtonsInteractable(true);
  SubscribeToCloudActions(false);
  FillInInputs("", "");
  AccountPanelSupport::HideSimpleLoading();
  if (onLoggedIn) {
    // The callback comes last, when the panel is unlocked and unsubscribed, so it may hide the
    // panel or start another login. It runs from a copy, which stays valid if onLoggedIn is
    // reassigned meanwhile.
    const std::function<void()> done = onLoggedIn;
    done();
  }
}

void SignInPanelController::OnLoginError(const cloud::CloudResult& error) {
  SetButtonsInteractable(true);
  SubscribeToCloudActions(false);
  AccountPanelSupport::HideSimpleLoading();
  // Marks of the previous attempt go before the new one is set: after a wrong password and then an
  // unknown user, only the e-mail field is marked.
  HideErrors();
  ShowLoginError(error);
}

void SignInPanelController::ShowLoginError(const cloud::CloudResult& error) {
  using Type = cloud::CloudResult::CloudResultType;
  // Other kinds of error mark neither field; the panel is simply ready for another try.
  if (error.type == Type::WrongPassword) {
    if (TextfieldErrorController* m = passwordError.Get()) m->ShowError(kWrongPassword);
  } else if (error.type == Type::UserNotExist) {
    if (TextfieldErrorController* m = emailError.Get()) m->ShowError(kUserNotExist);
  }
}

}  // namespace orvane::gralmok
