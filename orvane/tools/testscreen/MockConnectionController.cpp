/*
 * Runs a test screen that connects to the backend, handles an email account and starts the game.
 * Controls are bound in OnCreate, cloud answers are subscribed between OnEnable and OnDisable, and
 * OnStart keeps the screen busy until a delayed initialisation has filled the fields. A backend
 * request sets the screen busy and goes to CloudDataWrapper; the answer's handler clears busy and
 * logs the outcome. checkLayoutChange works out the visible controls from isBusy, connectedOnStart
 * and the cloud status, so it has to run after a change to them.
 */
#include "orvane/tools/testscreen/MockConnectionController.hpp"

#include "analytics/GameAnalytics.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Scenes.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"
#include "orvane/cloud/backend/AuthenticationState.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"
#include "orvane/game/analytics/GralStatisticsController.hpp"
#include "orvane/tools/controller/DeveloperToolsController.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(MockConnectionController);
ENGINE_TYPE(MockConnectionController);

using cloud::AuthenticationState;
using cloud::CloudDataWrapper;
using cloud::CloudResult;
using cloud::InnerCloudStatus;

namespace {

constexpr const char* kFilter = "cloud";

// An unset control is skipped, and SetActive is called only when the object's own state differs
// from the wanted one.
void Show(engine::ui::Selectable* control, bool shown) {
  if (!control) return;
  control->interactable = shown;
  if (control->GetObject().ActiveSelf() != shown) control->GetObject().SetActive(shown);
}

// A caption has no interactable state to set, so the component itself is enabled or disabled along
// with its object.
void Show(engine::ui::Text* caption, bool shown) {
  if (!caption) return;
  caption->SetEnabled(shown);
  if (caption->GetObject().ActiveSelf() != shown) caption->GetObject().SetActive(shown);
}

void SetInteractable(engine::ui::Toggle* toggle, bool interactable) {
  if (toggle) toggle->interactable = interactable;
}

// An unset toggle reads as off, so its change handler would store false.
bool IsOn(const engine::Ref<engine::ui::Toggle>& toggle) {
  const engine::ui::Toggle* t = toggle.Get();
  return t && t->IsOn();
}

std::string TextOf(const engine::Ref<engine::ui::InputField>& field) {
  const engine::ui::InputField* f = field.Get();
  return f ? f->GetText() : std::string();
}

}  // namespace

void MockConnectionController::OnCreate() {
  const auto bind = [this](const engine::Ref<engine::ui::Button>& button,
                           void (MockConnectionController::*m)()) {
    // An unset button is skipped; its action then has no control on the screen.
    if (engine::ui::Button* b = button.Get()) b->onClick.Add(this, m);
  };
  bind(connect, &MockConnectionController::ConnectOnStart);
  bind(startGame, &MockConnectionController::StartGame);
  bind(deletePrefs, &MockConnectionController::DeleteStoredSettings);
  bind(login, &MockConnectionController::Login);
  bind(create, &MockConnectionController::Create);
  bind(logout, &MockConnectionController::Logout);
  bind(restorePassword, &MockConnectionController::RestorePassword);
  const auto bindToggle = [this](const engine::Ref<engine::ui::Toggle>& toggle,
                                 void (MockConnectionController::*m)()) {
    // The handlers take no argument, so the new value is dropped here and they read the toggle
    // again through IsOn.
    if (engine::ui::Toggle* t = toggle.Get()) t->onValueChanged.Add([this, m](bool) { (this->*m)(); });
  };
  bindToggle(cloudConnectToggle, &MockConnectionController::onConnectToggleChanged);
  bindToggle(cloudConfigToggle, &MockConnectionController::onConfigToggleChanged);
  bindToggle(cloudABToggle, &MockConnectionController::onABToggleChanged);
  bindToggle(cloudSaveToggle, &MockConnectionController::onSaveToggleChanged);
}

void MockConnectionController::OnEnable() {
  // Looked up again at each enabling. A missing configuration is logged but does not stop the
  // screen: each later use tests cloudFeatures, and the toggles then change no setting.
  cloudFeatures = common::CommonDataHolder::Instance()->GetConfig<cloud::CloudFeaturesConfig>();
  if (!cloudFeatures) logging::Error(kFilter, "MockGameLoader: no CloudFeaturesConfig in the data holder");
  Subscribe();
}

void MockConnectionController::OnDisable() { Unsubscribe(); }

void MockConnectionController::Subscribe() {
  // Leaves subscribed_ false, so the later Unsubscribe returns at once. The screen tries again
  // only at its next enabling.
  if (!CloudDataWrapper::hasInstance()) {
    logging::Error(kFilter,
                   "MockGameLoader: no CloudDataWrapper in the scenes; the screen cannot reach the backend");
    return;
  }
  // Each action added here has its RemoveOwner in Unsubscribe. A new one needs both lines, or the
  // wrapper would go on calling a disabled screen.
  CloudDataWrapper::CloudActions& a = CloudDataWrapper::Instance()->Actions();
  a.OnStartSuccess.Add(this, &MockConnectionController::onSuccessStart);
  a.OnStartError.Add(this, &MockConnectionController::onErrorStart);
  a.OnLoginEmailSuccess.Add(this, &MockConnectionController::onSuccessLogin);
  a.OnLoginEmailError.Add(this, &MockConnectionController::onErrorLogin);
  a.OnLogoutEmailSuccess.Add(this, &MockConnectionController::onSuccessLogout);
  a.OnLogoutEmailError.Add(this, &MockConnectionController::onErrorLogout);
  a.OnCreateEmailSuccess.Add(this, &MockConnectionController::onSuccessCreate);
  a.OnCreateEmailError.Add(this, &MockConnectionController::onErrorCreate);
  a.OnResetPassSuccess.Add(this, &MockConnectionController::OnSuccessRestorePassword);
  a.OnResetPassError.Add(this, &MockConnectionController::OnErrorRestorePassword);
  subscribed_ = true;
}

void MockConnectionController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  // With no wrapper left there is nothing to remove from. The flag is already cleared, so the next
  // enabling can subscribe afresh.
  if (!CloudDataWrapper::hasInstance()) return;
  CloudDataWrapper::CloudActions& a = CloudDataWrapper::Instance()->Actions();
  a.OnStartSuccess.RemoveOwner(this);
  a.OnStartError.RemoveOwner(this);
  a.OnLoginEmailSuccess.RemoveOwner(this);
  a.OnLoginEmailError.RemoveOwner(this);
  a.OnLogoutEmailSuccess.RemoveOwner(this);
  a.OnLogoutEmailError.RemoveOwner(this);
  a.OnCreateEmailSuccess.RemoveOwner(this);
  a.OnCreateEmailError.RemoveOwner(this);
  a.OnResetPassSuccess.RemoveOwner(this);
  a.OnResetPassError.RemoveOwner(this);
}

void MockConnectionController::OnStart() {
  analytics::GameAnalytics::Get().StartTracking();
  // Busy until InitializeValues releases the screen, which keeps the buttons hidden while the
  // fields are still unfilled.
  isBusy = true;
  checkLayoutChange();
  // A deadline, not a countdown: the routine tests it once a frame and goes on at the first frame
  // at or past it. It must be set before the routine starts.
  timeStartPossible = GetWorld().GetTime().realtimeSinceStartup + kInitializeDelay;
  LogText("Initializing...", false, false);
  StartRoutine(initializeWithDelay());
}

engine::Routine MockConnectionController::initializeWithDelay() {
  while (GetWorld().GetTime().realtimeSinceStartup < timeStartPossible) co_await engine::WaitFrame{};
  InitializeValues();
}

void MockConnectionController::InitializeValues() {
  // Here the configuration sets the toggles; from then on a changed toggle writes its value back
  // into the configuration.
  if (cloudFeatures) {
    if (auto* t = cloudConnectToggle.Get()) t->SetIsOn(cloudFeatures->enableCloudConnect, false);
    if (auto* t = cloudABToggle.Get()) t->SetIsOn(cloudFeatures->enableCloudABTestConfig, false);
    if (auto* t = cloudConfigToggle.Get()) t->SetIsOn(cloudFeatures->enableCloudGlobalConfig, false);
    if (auto* t = cloudSaveToggle.Get()) t->SetIsOn(cloudFeatures->enableCloudPlayerData, false);
  }
  InnerCloudStatus* status = InnerCloudStatus::Instance();
  // Prefills the fields from the cloud status. Login and Create read the fields, so what the user
  // types over these values is what gets sent.
  if (auto* f = loginField.Get()) f->SetTextWithoutNotify(status->GetUsername());
  if (auto* f = passField.Get()) f->SetTextWithoutNotify(status->GetPassword());
  LogText("Initialized", false, false);
  SetBusy(false);
}

void MockConnectionController::SetBusy(bool busy) {
  isBusy = busy;
  checkLayoutChange();
}

// Idle, connected and Anonymous with cloud save enabled, the screen shows start, delete and the
// login group, and hides connect, logout and password restoring. When the state becomes Email, the
// login group gives way to logout and password restoring.
void MockConnectionController::checkLayoutChange() {
  InnerCloudStatus* status = InnerCloudStatus::Instance();
  const AuthenticationState state = status->State();
  Show(connect.Get(), !connectedOnStart && !isBusy);
  Show(startGame.Get(), connectedOnStart && !isBusy);
  Show(deletePrefs.Get(), !isBusy);
  Show(logout.Get(), state == AuthenticationState::Email && !isBusy);
  // One condition for the whole login group, so its fields, captions and buttons appear and vanish
  // together. In a state other than Anonymous and Email, neither this group nor logout shows.
  const bool loginShown = !isBusy && status->IsCloudSaveEnabled() && state == AuthenticationState::Anonymous;
  Show(login.Get(), loginShown);
  Show(create.Get(), loginShown);
  Show(loginTest.Get(), loginShown);
  Show(passText.Get(), loginShown);
  Show(passField.Get(), loginShown);
  Show(loginField.Get(), loginShown);
  Show(restorePassword.Get(), state == AuthenticationState::Email && !isBusy);
  // Unlike the buttons, the toggles stay visible while busy and are only locked, so the user
  // cannot change a setting during a request.
  SetInteractable(cloudConnectToggle.Get(), !isBusy);
  SetInteractable(cloudConfigToggle.Get(), !isBusy);
  SetInteractable(cloudABToggle.Get(), !isBusy);
  SetInteractable(cloudSaveToggle.Get(), !isBusy);
}

void MockConnectionController::LogText(std::string_view text, bool /*logToConsole*/, bool isError) {
  // An error is logged twice, as an error without a channel name and as information under kFilter.
  // The debug field holds only the latest text.
  if (isError) logging::Error("", "MockGameLoader.{}", text);
  logging::Info(kFilter, "MockGameLoader.{}", text);
  if (auto* f = debugField.Get()) f->SetTextWithoutNotify(text);
}

void MockConnectionController::onConnectToggleChanged() {
  const bool isOn = IsOn(cloudConnectToggle);
  if (cloudFeatures) cloudFeatures->enableCloudConnect = isOn;
  // Turning connecting on without a connection brings the connect button back in place of the
  // start button. Turning it off leaves connectedOnStart as it was.
  if (isOn && !InnerCloudStatus::Instance()->GetIsConnected()) connectedOnStart = false;
  checkLayoutChange();
}

void MockConnectionController::onConfigToggleChanged() {
  if (cloudFeatures) cloudFeatures->enableCloudGlobalConfig = IsOn(cloudConfigToggle);
  checkLayoutChange();
}

void MockConnectionController::onABToggleChanged() {
  if (cloudFeatures) cloudFeatures->enableCloudABTestConfig = IsOn(cloudABToggle);
  checkLayoutChange();
}

void MockConnectionController::onSaveToggleChanged() {
  if (cloudFeatures) cloudFeatures->enableCloudPlayerData = IsOn(cloudSaveToggle);
  checkLayoutChange();
}

void MockConnectionController::ConnectOnStart() {
  SetBusy(true);
  logging::Info(kFilter, "TempGameLoader.actualStart");
  // The answer comes through onSuccessStart or onErrorStart. They set connectedOnStart, which
  // decides whether connect or start shows next.
  CloudDataWrapper::Instance()->ConnectOnAppStart();
  LogText("Connecting...", false, false);
}

void MockConnectionController::Login() {
  // Stays busy until onSuccessLogin or onErrorLogin, so no second request can be started from the
  // hidden buttons.
  SetBusy(true);
  LogText("Loggin in...", false, false);
  CloudDataWrapper::Instance()->LoginEmail(TextOf(loginField), TextOf(passField), false);
}

void MockConnectionController::Create() {
  SetBusy(true);
  LogText("Creating account...", false, false);
  const std::string password = TextOf(passField);
  // The screen has one password field, so its text fills both password arguments and the two
  // cannot differ.
  CloudDataWrapper::Instance()->CreateEmail(TextOf(loginField), password, password);
}

void MockConnectionController::Logout() {
  SetBusy(true);
  LogText("Loggin out...", false, false);
  CloudDataWrapper::Instance()->LogoutEmail();
}

void MockConnectionController::RestorePassword() {
  // Busy before the request: an answer given at once (the local format
  // check) must find the screen busy, or it would stay busy after it.
  SetBusy(true);
  LogText("Restoring password...", false, false);
  CloudDataWrapper::Instance()->ResetPassword(TextOf(loginField));
}

void MockConnectionController::DeleteStoredSettings() {
  // Done in place, so unlike the backend requests it neither sets busy nor waits for an answer.
  // The fields and toggles are not refilled afterwards.
  common::CryptPrefs::DeleteAll();
  LogText("Stored settings deleted", false, false);
}

void MockConnectionController::StartGame() {
  // Nothing on this path clears busy again: the buttons stay hidden while the game scene loads.
  SetBusy(true);
  LogText("Starting Game...", false, false);
  CloudDataWrapper::Instance()->StartRegularSave(kRegularSaveInterval);
  // Set before the load is requested, so gameplayStarted is already true when the game scene comes
  // up.
  DeveloperToolsController::Instance()->GameplayStartClicked();
  engine::Scenes::Current().Load(gameScene);
}

void MockConnectionController::onSuccessStart() {
  // Must precede SetBusy, whose layout pass reads it; the other way round, the connect button
  // would show again after a successful connect.
  connectedOnStart = true;
  SetBusy(false);
  // Called after each successful connect, so a screen that never connects reports no start.
  gralmok::GralStatisticsController::Instance()->OnAppStart();
  LogText("Connect SUCCESS", false, false);
}

void MockConnectionController::onErrorStart(const CloudResult& result) {
  // Brings the connect button back for another try.
  connectedOnStart = false;
  SetBusy(false);
  LogText("Connect ERROR: " + result.ToString(), false, true);
}

void MockConnectionController::onSuccessLogin() {
  logging::Info(kFilter, "TempGameLoader.onSuccessLogin");
  SetBusy(false);
  LogText("Login SUCCESS", false, false);
}

void MockConnectionController::onErrorLogin(const CloudResult& result) {
  // LogText does not touch the layout, so logging before or after SetBusy gives the same screen.
  LogText("Login ERROR: " + result.ToString(), false, true);
  SetBusy(false);
}

void MockConnectionController::onSuccessCreate() {
  SetBusy(false);
  LogText("Create SUCCESS", false, false);
}

void MockConnectionController::onErrorCreate(const CloudResult& result,
                                             cloud::CredentialsValidationResult validation) {
  std::string text = "Create ERROR: " + result.ToString();
  // Only a rejected credentials format gets the validation name, joined directly to the result's
  // text; other errors show the result alone.
  if (result.type == CloudResult::CloudResultType::InalidCredentialsFormat)
    text += cloud::ValidationName(validation);
  LogText(text, false, true);
  SetBusy(false);
}

void MockConnectionController::onSuccessLogout() {
  LogText("Logout SUCCESS", false, false);
  // The layout follows the cloud status, not this event: the login group returns only if the state
  // is now Anonymous and cloud save is enabled.
  SetBusy(false);
}

void MockConnectionController::onErrorLogout(const CloudResult& result) {
  LogText("Logout ERROR: " + result.ToString(), false, true);
  SetBusy(false);
}

void MockConnectionController::OnSuccessRestorePassword() {
  SetBusy(false);
  LogText("Restore Password SUCCESS", false, false);
}

void MockConnectionController::OnErrorRestorePassword(const CloudResult& result) {
  // Clears busy on failure too, or the buttons would stay hidden and the request could not be
  // repeated.
  SetBusy(false);
  LogText("Restore Password ERROR: " + result.ToString(), false, true);
}

void MockConnectionController::onSuccessSave() {
  // Busy is left alone in both save handlers, since no request of this screen waits for a save.
  LogText("Save SUCCESS", false, false);
  logging::Info(kFilter, "TempGameLoader.onSuccessSave");
}

void MockConnectionController::onErrorSave(const CloudResult& result) {
  LogText("Save ERROR: " + result.ToString(), false, true);
}

}  // namespace orvane::tools
