/*
 * Decides after a cloud error what the player sees and which operation is tried again. Error
 * events from CloudDataWrapper lead to an override, to the error scene through IErrorSceneFlow, or
 * to ShowError, which picks a popup or retries directly. currentSource carries the operation to
 * repeat from one step to the next, so it must be set before Retry() runs. Retry() subscribes to
 * the success events, and a success ends in LoadMenu(), which unsubscribes and hands over to the
 * game flow. isBusy_ marks a retry that is running or waiting.
 */
#include "orvane/game/flow/GralCloudErrorHandler.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Application.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/ICloudErrorRetries.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/cloud/client/PurchaseCloud.hpp"
#include "orvane/common/application/LinksProvider.hpp"
#include "orvane/common/core/JsonHelper.hpp"
#include "orvane/common/purchases/IAPWrapper.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/ICloudErrorPopups.hpp"
#include "orvane/game/flow/IErrorSceneFlow.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralCloudErrorHandler);
ENGINE_TYPE(GralCloudErrorHandler);
// Retry is also reached by name, through Invoke and CancelInvoke, so a rename has to change those
// strings as well.
ENGINE_METHOD(GralCloudErrorHandler, Retry);

namespace {

constexpr std::string_view kHandlerTag = "cloud";
using cloud::CloudErrorPopupKind;
using cloud::CloudResult;
using Type = CloudResult::CloudResultType;
using Source = cloud::CloudErrorSource;

constexpr std::string_view kSomethingWentWrong = "Something went wrong.\nPlease try again later.";
constexpr std::string_view kMultipleLogins = "Please log out on other \ndevices and try again.";
constexpr std::string_view kForceUpdate = "New version is now available. \nPlease update the game.";
constexpr std::string_view kMaintenance = "Maintenance Break.\nPlease try again later.";

std::string ResultText(const CloudResult* result) {
  return result ? result->ToString() : std::string("null");
}

// Without a mediator no purchase can be running, so the answer is false.
bool PurchaseInProgress() {
  return GralIAPMediator::hasInstance() && GralIAPMediator::Instance()->IsIAPProcessing();
}

bool SaveExpired(bool forPurchase) {
  return cloud::InnerCloudStatus::Instance()->HasSaveExpired(forPurchase);
}

// Logs the missing client itself; callers only test for null and skip their request.
cloud::ICloudErrorRetries* Retries() {
  cloud::ICloudErrorRetries* retries = cloud::ICloudErrorRetries::Current();
  if (!retries) logging::Error(kHandlerTag, "GralCloudErrorHandler: no cloud client to retry through");
  return retries;
}

ICloudErrorPopups* CloudPopups() {
  ICloudErrorPopups* popups = ICloudErrorPopups::Current();
  if (!popups) logging::Warn(kHandlerTag, "GralCloudErrorHandler: CloudErrorPopupController not found !");
  return popups;
}

void ConnectOnAppStart() {
  if (cloud::ICloudErrorRetries* retries = Retries()) retries->ConnectOnAppStart();
}

// The text a document value stands for: a string as it is, another scalar or
// a container in its JSON form, nothing for null.
std::string TextOf(const text::Json& value) {
  // Dump() would give a string in JSON form, with quotes. The text Hello is returned here as
  // Hello, while the number 5 goes through Dump() and becomes "5".
  if (value.IsString()) return value.AsString();
  if (value.IsNull()) return {};
  return value.Dump();
}

}  // namespace

// The error scene replaces the scene the error came from, so this object has to outlive the load
// with its subscriptions, its flags and currentSource.
void GralCloudErrorHandler::OnCreate() { GetObject().KeepAcrossSceneLoads(); }

void GralCloudErrorHandler::OnEnable() {
  cloud::ICloudErrorScreens::Install(this);
  // Done before the wrapper is looked up, so the purchase flow gets its answers even when there is
  // no CloudDataWrapper and the method returns early.
  AnswerForPurchases(true);
  cloud::CloudDataWrapper* wrapper = Wrapper();
  if (!wrapper) return;
  auto& actions = wrapper->Actions();
  // Each index belongs to one event and OnDisable removes by the same index, so an event added or
  // moved here must be changed there too.
  errorIds_[0] = actions.OnStartError.Add(this, &GralCloudErrorHandler::onStartError);
  errorIds_[1] = actions.OnForceSaveError.Add(this, &GralCloudErrorHandler::onForceSaveError);
  errorIds_[2] = actions.OnSaveError.Add(this, &GralCloudErrorHandler::onSaveError);
  errorIds_[3] = actions.OnResumeError.Add(this, &GralCloudErrorHandler::onResumeError);
  errorIds_[4] = actions.OnLoginEmailError.Add(this, &GralCloudErrorHandler::onLoginEmailError);
  errorIds_[5] = actions.OnCreateEmailError.Add(this, &GralCloudErrorHandler::onCreateEmailError);
  errorIds_[6] = actions.OnLogoutEmailError.Add(this, &GralCloudErrorHandler::onLogoutEmailError);
  errorIds_[7] = actions.OnResetPassError.Add(this, &GralCloudErrorHandler::onResetPassError);
}

void GralCloudErrorHandler::OnDisable() {
  // Withdraws only its own installation; if another object has taken the slot since, that one
  // stays.
  if (cloud::ICloudErrorScreens::Current() == this) cloud::ICloudErrorScreens::Install(nullptr);
  AnswerForPurchases(false);
  UnregisterFromSourceSuccesses();
  // Reads the stored reference instead of calling Wrapper(): the ids belong to the wrapper
  // subscribed to earlier, and disabling should neither search for another nor log that none
  // exists.
  cloud::CloudDataWrapper* wrapper = wrapper_.Get();
  if (!wrapper) return;
  auto& actions = wrapper->Actions();
  actions.OnStartError.Remove(errorIds_[0]);
  actions.OnForceSaveError.Remove(errorIds_[1]);
  actions.OnSaveError.Remove(errorIds_[2]);
  actions.OnResumeError.Remove(errorIds_[3]);
  actions.OnLoginEmailError.Remove(errorIds_[4]);
  actions.OnCreateEmailError.Remove(errorIds_[5]);
  actions.OnLogoutEmailError.Remove(errorIds_[6]);
  actions.OnResetPassError.Remove(errorIds_[7]);
}

cloud::CloudDataWrapper* GralCloudErrorHandler::Wrapper() {
  // Answers from the stored reference while that wrapper lives, so the lookup below runs only the
  // first time or after the wrapper is gone.
  if (cloud::CloudDataWrapper* known = wrapper_.Get()) return known;
  // The cloud layer's own object first: it may not be enabled yet when this one is.
  cloud::CloudDataWrapper* found = GetComponent<cloud::CloudDataWrapper>();
  if (!found && cloud::CloudDataWrapper::hasInstance()) found = cloud::CloudDataWrapper::Instance();
  if (!found) logging::Error(kHandlerTag, "CloudDataWrapper not found !");
  wrapper_ = engine::Ref<cloud::CloudDataWrapper>(found);
  return found;
}

void GralCloudErrorHandler::AnswerForPurchases(bool on) {
  cloud::PurchaseCloud* purchases = GetComponent<cloud::PurchaseCloud>();
  // The component on the same object is preferred; otherwise the first one found among the open
  // objects is used. With neither, there is nobody to answer.
  if (!purchases) purchases = engine::FindFirst<cloud::PurchaseCloud>();
  if (!purchases) return;
  // An empty set of callbacks replaces the ones given on enable, so the purchase flow stops asking
  // this handler.
  if (!on) return purchases->SetErrorScene({});
  // The callbacks are stored in another component and may be called after this one is gone.
  // Through the reference the first two then answer false instead of reading a dead object.
  const engine::Ref<GralCloudErrorHandler> self(this);
  purchases->SetErrorScene({
      [self] { return self && self->IsInErrorHandlingScene(); },
      [self] { return self && self->isLoadingErrorHandlingScene; },
      // The purchase flow goes to the error scene through the game flow itself.
      [](Source source, const CloudResult& result) {
        if (IErrorSceneFlow* flow = IErrorSceneFlow::Current())
          flow->LoadErrorHandlingScene(source, &result);
        else
          logging::Error(kHandlerTag, "GralCloudErrorHandler: no game flow to load the error-handling scene");
      },
  });
}

void GralCloudErrorHandler::SetIsBusy(bool value) {
  logging::Info(kHandlerTag, "Setting IsBusy: {} was: {}", value, isBusy_);
  isBusy_ = value;
}

// ---- Successes a retry waits on ----

void GralCloudErrorHandler::RegisterToSourceSuccesses() {
  // Retry() and Reconnect() can both get here in one attempt. A second registration would
  // overwrite the ids, and the first set of callbacks could no longer be removed.
  if (registeredToSourceSuccesses_) return;
  cloud::CloudDataWrapper* wrapper = Wrapper();
  if (!wrapper) return;
  registeredToSourceSuccesses_ = true;
  logging::Info(kHandlerTag, "ActualRegisterToSourceSuccessess");
  auto& actions = wrapper->Actions();
  // A successful start or resume also raises inHouseAdsReload before the menu is loaded; a
  // successful forced save goes straight to the menu.
  startSuccess_ = actions.OnStartSuccess.Add(this, &GralCloudErrorHandler::LoadMenuAndReloadInHouseAds);
  resumeSuccess_ = actions.OnResumeSuccess.Add(this, &GralCloudErrorHandler::LoadMenuAndReloadInHouseAds);
  forceSaveSuccess_ = actions.OnForceSaveSuccess.Add(this, &GralCloudErrorHandler::LoadMenu);
}

void GralCloudErrorHandler::UnregisterFromSourceSuccesses() {
  if (!registeredToSourceSuccesses_) return;
  // Lowered before the wrapper is checked, so that after a wrapper has disappeared the next retry
  // can register with a new one.
  registeredToSourceSuccesses_ = false;
  logging::Info(kHandlerTag, "ActualUnregisterFromSourceSuccessess");
  cloud::CloudDataWrapper* wrapper = wrapper_.Get();
  if (!wrapper) return;
  auto& actions = wrapper->Actions();
  actions.OnStartSuccess.Remove(startSuccess_);
  actions.OnResumeSuccess.Remove(resumeSuccess_);
  actions.OnForceSaveSuccess.Remove(forceSaveSuccess_);
}

void GralCloudErrorHandler::LoadMenuAndReloadInHouseAds() {
  logging::Info(kHandlerTag, "LoadMenuAndReloadInHouseAds");
  inHouseAdsReload.Invoke();
  LoadMenu();
}

void GralCloudErrorHandler::LoadMenu() {
  logging::Info(kHandlerTag, "LoadMenu");
  // A spaced retry still waiting has nothing left to do.
  CancelInvoke("Retry");
  common::IAPWrapper::Instance()->Initialize();
  // The busy mark, the loading popup and the subscriptions all belong to the retry that has just
  // succeeded. If the subscriptions stayed, a later start or resume outside error handling would
  // load the menu again.
  SetIsBusy(false);
  HideSimpleLoading();
  UnregisterFromSourceSuccesses();
  // Cleared before the flow is called, because the flow refuses customisation and further error
  // scenes while the error scene counts as shown.
  isInErrorHandlingScene = false;
  logging::Info(kHandlerTag, "LoadMenu");
  if (IErrorSceneFlow* flow = IErrorSceneFlow::Current())
    flow->LoadMenuScene();
  else
    logging::Error(kHandlerTag, "GralCloudErrorHandler: no game flow to load the menu");
}

// ---- Error handlers of the cloud layer ----

void GralCloudErrorHandler::OnConnectError(Source source, const CloudResult& result) {
  // A reported error ends the running attempt, so its busy mark and success subscriptions go
  // first. Then the error is shown if the scene is open, or the scene is loaded if it is not on
  // its way. While it is loading the new error is dropped, and the scene opens with the first one.
  SetIsBusy(false);
  UnregisterFromSourceSuccesses();
  if (isInErrorHandlingScene) {
    HideSimpleLoading();
    ShowError(source, &result);
  } else if (!isLoadingErrorHandlingScene) {
    LoadErrorHandlingScene(source, &result);
  }
}

void GralCloudErrorHandler::onStartError(const CloudResult& result) {
  logging::Error(kHandlerTag, "GralErrorHandling.onStartError: {} resp:{}",
                 CloudResult::TypeName(result.type), result.message);
  OnConnectError(Source::Start, result);
}

void GralCloudErrorHandler::onResumeError(const CloudResult& result) {
  OnConnectError(Source::Resume, result);
}

void GralCloudErrorHandler::onForceSaveError(const CloudResult& result) {
  SetIsBusy(false);
  UnregisterFromSourceSuccesses();
  const bool purchase = PurchaseInProgress();
  // Inside the error scene the error is settled on the spot. Outside it an override comes first.
  // Without one, the scene is loaded unless it is already on its way or a purchase is running.
  if (isInErrorHandlingScene) {
    HideSimpleLoading();
    if (SaveExpired(purchase)) {
      // An expired save is not sent again: the source becomes Resume, so Retry() reconnects.
      currentSource = Source::Resume;
      Retry();
    } else {
      currentSource = Source::Save;
      ShowError(Source::Save, &result);
    }
  } else if (!forceSaveErrorOverride.Empty()) {
    forceSaveErrorOverride.Invoke(result);
  } else if (!isLoadingErrorHandlingScene && !purchase) {
    LoadErrorHandlingScene(Source::Save, &result);
  }
}

void GralCloudErrorHandler::onSaveError(const CloudResult& result) {
  // The purchase flow owns saves while a purchase runs.
  if (PurchaseInProgress()) return;
  SetIsBusy(false);
  // With an override set, the error goes to it alone: the success subscriptions stay and no scene
  // is loaded.
  if (!saveErrorOverride.Empty()) {
    saveErrorOverride.Invoke(result);
    return;
  }
  UnregisterFromSourceSuccesses();
  // With the error scene open or on its way, the error ends here without a popup or a second load.
  if (!isInErrorHandlingScene && !isLoadingErrorHandlingScene) LoadErrorHandlingScene(Source::Save, &result);
}

// Without an override ShowError receives currentSource, not Login, so the last stored operation
// decides the popup. For a WrongPassword result, Start gives the credentials popup with its retry,
// and Login gives the plain one.
void GralCloudErrorHandler::onLoginEmailError(const CloudResult& result) {
  SetIsBusy(false);
  UnregisterFromSourceSuccesses();
  if (!loginEmailErrorOverride.Empty())
    loginEmailErrorOverride.Invoke(result);
  else
    ShowError(currentSource, &result);
}

void GralCloudErrorHandler::onCreateEmailError(const CloudResult& result,
                                               cloud::CredentialsValidationResult validation) {
  SetIsBusy(false);
  UnregisterFromSourceSuccesses();
  if (!createEmailErrorOverride.Empty())
    createEmailErrorOverride.Invoke(result, validation);
  else
    ShowError(currentSource, &result);
}

// Unlike the other account errors this one has no popup of its own; without an override only the
// busy mark and the subscriptions are cleared.
void GralCloudErrorHandler::onLogoutEmailError(const CloudResult& result) {
  SetIsBusy(false);
  UnregisterFromSourceSuccesses();
  if (!logoutEmailErrorOverride.Empty()) logoutEmailErrorOverride.Invoke(result);
}

void GralCloudErrorHandler::onResetPassError(const CloudResult& result) {
  SetIsBusy(false);
  UnregisterFromSourceSuccesses();
  if (!resetPassErrorOverride.Empty())
    resetPassErrorOverride.Invoke(result);
  else
    ShowError(currentSource, &result);
}

// ---- The error-handling scene ----

void GralCloudErrorHandler::LoadErrorHandlingScene(Source source, const CloudResult* result) {
  SetIsBusy(false);
  // Must be false before the flow is asked, since the flow ignores the request while the error
  // scene counts as shown.
  isInErrorHandlingScene = false;
  currentSource = source;
  if (IErrorSceneFlow* flow = IErrorSceneFlow::Current())
    flow->LoadErrorHandlingScene(source, result);
  else
    logging::Error(kHandlerTag, "GralCloudErrorHandler: no game flow to load the error-handling scene");
}

void GralCloudErrorHandler::onErrorHandlingSceneLoaded(Source source, const CloudResult* result) {
  if (cloud::ICloudErrorRetries* retries = Retries()) retries->CancelSave(true);
  if (GameplayStatusManager::hasInstance()) {
    GameplayStatusManager* status = GameplayStatusManager::Instance();
    // Leaving gameplay for the error scene skips the customisation handler that normally ends the
    // stay. Only Unloading is moved on, because SetInactive() refuses Loading and Active with a
    // warning.
    if (status->CurrentStatus() == GameplayStatus::Unloading) status->SetInactive();
  }
  currentSource = source;
  // Both flags are settled before the switch, because Retry() and ShowError() may report a new
  // error at once, and the error handlers choose between popup and scene load by them.
  isInErrorHandlingScene = true;
  isLoadingErrorHandlingScene = false;
  logging::Info(kHandlerTag, "CloudErrorHandler.onErrorHandlingSceneLoaded: source:{}Error:{}",
                cloud::CloudErrorSourceName(source), ResultText(result));
  switch (source) {
    case Source::Start:
      if (!result) return Retry();
      return ShowError(Source::Start, result);
    case Source::Save:
      // Checked before the result is looked at: once the save has expired, the reason it failed no
      // longer matters and the session is resumed instead.
      if (SaveExpired(false)) {
        currentSource = Source::Resume;
        return Retry();
      }
      if (result && result->type == Type::SessionExpired) return RetryExpiredSession(*result);
      // Reading the server time failed: nothing to show yet, so try the save again.
      if (!result) return Retry();
      return ShowError(Source::Save, result);
    case Source::IAPSave:
      if (SaveExpired(true)) {
        currentSource = Source::Resume;
        return Retry();
      }
      // A null result is acceptable here, since ShowError answers IAPSave with a fixed text before
      // it reads the result.
      return ShowError(Source::IAPSave, result);
    case Source::Login:
    case Source::Reset:
    case Source::Create:
      return ShowError(source, result);
    // Nothing is shown at first; the operation is tried again straight away. If a resume fails
    // again, onResumeError arrives with the scene open and leads to ShowError.
    case Source::Resume:
    case Source::Logout:
    default:
      return Retry();
  }
}

// ---- Choosing the popup ----

void GralCloudErrorHandler::ShowError(Source source, const CloudResult* result) {
  using Kind = CloudErrorPopupKind;
  // A save refused because the account is in use on another device (which
  // saved since, or holds the only session) is refused again as it is: its
  // retry signs in again and takes the account's save, over which a pending
  // purchase is granted once more.
  const bool save = source == Source::Save || source == Source::IAPSave;
  if (save && result && result->type == Type::MultipleLogins) currentSource = Source::Resume;
  // A failed purchase save gets this text whatever the result says, even when it is null. The line
  // above has run already, so after MultipleLogins the button resumes instead of saving.
  if (source == Source::IAPSave)
    return ShowRetryPopup(
        Kind::NoInternet,
        "There was an error saving your purchase.\nPlease check your internet connection and try "
        "again");
  logging::Info(kHandlerTag, "CloudErrorHandler.ShowError: source:{}ERROR:{}",
                cloud::CloudErrorSourceName(source), ResultText(result));
  if (!result) {
    // Nothing says what failed: the operation is simply tried again.
    logging::Error(kHandlerTag, "CloudErrorHandler.ShowError: no result for source {}, retrying",
                   cloud::CloudErrorSourceName(source));
    return Retry();
  }
  // For these four sources a wrong name or password gets a closable popup without a retry, as
  // repeating the same entry would not help. For other sources the credentials popup offers a
  // retry or going on as a guest.
  const bool account = source == Source::Login || source == Source::Reset || source == Source::Logout ||
                       source == Source::Create;
  switch (result->type) {
    case Type::InternetConnection:
      return ShowRetryPopup(Kind::NoInternet,
                            "You have been disconnected.\nCheck your internet connection and try again.");
    case Type::UsernameTaken:
      if (account) return ShowPlainPopup(Kind::CredentialsError, std::nullopt, "");
      logging::Error(kHandlerTag, "CloudErrorHandler.ShowError: UsernameTaken must never occur for source {}",
                     cloud::CloudErrorSourceName(source));
      return ShowCredentialsPopup();
    case Type::UserNotExist:
      if (account) return ShowPlainPopup(Kind::Info, "User does not exist.", "Ok");
      return ShowCredentialsPopup();
    case Type::WrongPassword:
      if (account) return ShowPlainPopup(Kind::CredentialsError, std::nullopt, "");
      return ShowCredentialsPopup();
    case Type::MultipleLogins:
      return ShowRetryPopup(Kind::MultipleDevices, kMultipleLogins);
    case Type::PermissionDenied:
      // The cloud configuration is switched off before the retry, so the retry does not simply
      // repeat the denied request under the same settings.
      TempDisableCloudConfig();
      return Retry();
    case Type::AppVersionUnsupported:
      return ShowForceUpdate(*result, true);
    case Type::PlayerDataLoadFailed:
      return ShowPlayerDataLoadFailed();
    case Type::ServerMaintenance:
      return ShowMaintenaceBreak(*result, true);
    // Both are retried without asking the player, but only SessionExpired also drops the
    // authentication.
    case Type::SessionExpired:
    case Type::ExpiredLocalSave:
      return RetryExpiredSession(*result);
    // These share the maintenance popup, with its standard text, because the message is not read
    // for a description.
    case Type::InvalidGameId:
    case Type::InvalidSignature:
      return ShowMaintenaceBreak(*result, false);
    default:
      return ShowRetryPopup(Kind::Unknown, kSomethingWentWrong);
  }
}

void GralCloudErrorHandler::RetryExpiredSession(const CloudResult& result) {
  // An expired session must sign in again, not resume on the refused one.
  if (result.type == Type::SessionExpired) cloud::InnerCloudStatus::Instance()->SetUnathenticated();
  currentSource = Source::Resume;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  // A negative last time means no retry has been made yet, so the first one runs at once. Later
  // ones wait for what is left of the spacing, and a result of zero or less means that it has
  // already passed.
  const double wait =
      lastExpiredSessionRetry_ < 0.0 ? 0.0 : lastExpiredSessionRetry_ + kExpiredSessionRetrySpacing - now;
  if (wait <= 0.0) {
    lastExpiredSessionRetry_ = now;
    return Retry();
  }
  // Stores the time the retry is due, not the present, so a further request is spaced from the one
  // still waiting. With a spacing of 10 s, a last retry at 100 and now at 104, the wait is 6 and
  // 110 is stored.
  lastExpiredSessionRetry_ = now + wait;
  logging::Info(kHandlerTag, "CloudErrorHandler: retrying the expired session in {:.1f} s", wait);
  // Busy while the retry waits, so no other caller starts one meanwhile.
  SetIsBusy(true);
  ShowSimpleLoading();
  Invoke("Retry", static_cast<float>(wait));
}

// ---- Retrying ----

void GralCloudErrorHandler::Retry() {
  logging::Info(kHandlerTag, "Retry");
  // Subscribed before the operation starts, so a success reported during the call itself is not
  // missed.
  RegisterToSourceSuccesses();
  ShowSimpleLoading();
  switch (currentSource) {
    case Source::Start:
      SetIsBusy(true);
      return ConnectOnAppStart();
    case Source::Resume:
      return Reconnect();
    case Source::Save:
    case Source::IAPSave:
      // The save may have expired while a popup was open, so this is tested again at the moment of
      // the retry. The limit asked about depends on whether a purchase is running.
      if (SaveExpired(PurchaseInProgress())) {
        currentSource = Source::Resume;
        return Reconnect();
      }
      SetIsBusy(true);
      if (cloud::ICloudErrorRetries* retries = Retries()) retries->ForceSave(false);
      return;
    case Source::Logout:
      // Forgetting the earlier connection makes a later Reconnect() start from the beginning
      // instead of resuming a session that was logged out.
      cloud::CloudStatus::SetHasConnectedOnStart(false);
      [[fallthrough]];
    default:
      // Login, Create, Reset and Logout are not repeated as such; they become a fresh start. The
      // source is rewritten, so a further retry takes the Start case directly.
      currentSource = Source::Start;
      SetIsBusy(true);
      return ConnectOnAppStart();
  }
}

void GralCloudErrorHandler::Reconnect() {
  SetIsBusy(true);
  // Repeated from Retry() because RetryIfTimePassed() comes here directly. The registration guards
  // itself against a second run.
  ShowSimpleLoading();
  RegisterToSourceSuccesses();
  // A resume needs a start that once succeeded. Otherwise the attempt becomes a start, and
  // currentSource follows so that a later retry does the same.
  if (cloud::CloudStatus::HasConnectedOnStart()) {
    if (cloud::ICloudErrorRetries* retries = Retries()) retries->ConnectOnAppResume();
    return;
  }
  currentSource = Source::Start;
  ConnectOnAppStart();
}

void GralCloudErrorHandler::RetryIfTimePassed() {
  // A retry that is running or waiting is left alone, so two attempts do not overlap.
  if (isBusy_) return;
  // The connection is renewed only when the save has expired; otherwise just the loading popup is
  // taken down.
  if (!SaveExpired(PurchaseInProgress())) return HideSimpleLoading();
  currentSource = Source::Resume;
  if (ICloudErrorPopups* popups = ICloudErrorPopups::Current()) popups->HideAllPopups(true, true);
  Reconnect();
}

void GralCloudErrorHandler::ContinueAsGuest() {
  SetIsBusy(false);
  logging::Info(kHandlerTag, "ContinueAsGuest");
  // Stored credentials and the authenticated state are both dropped before Retry(), so the new
  // attempt does not go back to the account the player has just declined.
  if (cloud::ICloudErrorRetries* retries = Retries()) retries->RemoveStoredAuthenticationCredentials();
  cloud::InnerCloudStatus::Instance()->SetUnathenticated();
  // With the authentication gone there is no session to resume, so the attempt has to be a start.
  if (currentSource == Source::Resume) currentSource = Source::Start;
  Retry();
}

void GralCloudErrorHandler::TempDisableCloudConfig() {
  if (cloud::ICloudErrorRetries* retries = Retries()) retries->TempDisableCloudConfig();
}

// ---- Special popups ----

void GralCloudErrorHandler::ShowForceUpdate(const CloudResult& result, bool withDescription) {
  // This text stays when the message does not parse, lacks the key, or holds null or an empty
  // string there.
  std::string text(kForceUpdate);
  if (withDescription) {
    const text::JsonParseResult parsed = text::Json::Parse(result.message);
    if (!parsed) {
      logging::Error(kHandlerTag, "Invalid Extended Force Update break description JSON: {}", result.message);
    } else if (common::JsonHelper::JsonDataContainsKey(&parsed.value, "upgradeAppId")) {
      std::string given = TextOf(parsed.value["upgradeAppId"]);
      if (!given.empty()) text = std::move(given);
    }
  }
  // The button opens the store page instead of retrying, and there is no close button, since the
  // same app version would be refused again.
  ShowInfoPopup(CloudErrorPopupKind::VersionUnsupported, text, "Update",
                &GralCloudErrorHandler::OpenUpdateLink, false);
}

void GralCloudErrorHandler::ShowMaintenaceBreak(const CloudResult& result, bool withDescription) {
  std::string text(kMaintenance);
  // Stays true when no description is wanted, so an InvalidGameId result can also turn a Save into
  // a Resume below. Only a message that fails to parse keeps currentSource as it was.
  bool readable = true;
  if (withDescription) {
    const text::JsonParseResult parsed = text::Json::Parse(result.message);
    if (!parsed) {
      logging::Error(kHandlerTag, "Invalid Extended Maintenance break description JSON: {}", result.message);
      readable = false;
    } else if (common::JsonHelper::JsonDataContainsKey(&parsed.value, "disabledReason")) {
      // The text lies one level down: {"disabledReason":{"message":"Back soon"}} shows Back soon.
      // If either key is missing, the standard text stays.
      const text::Json& reason = parsed.value["disabledReason"];
      if (common::JsonHelper::JsonDataContainsKey(&reason, "message")) text = TextOf(reason["message"]);
    }
  }
  // "Retry" after a maintenance break reconnects instead of saving on a session the break ended.
  if (readable && !PurchaseInProgress() && currentSource == Source::Save) currentSource = Source::Resume;
  ShowRetryPopup(CloudErrorPopupKind::MaintenanceBreak, text);
}

void GralCloudErrorHandler::ShowPlayerDataLoadFailed() {
  // The account is named only when the last login was by e-mail, so the player can tell which one
  // failed before choosing between a retry and playing as a guest.
  const std::string text =
      cloud::CloudStatus::WasLastLoggedInAsEmail()
          ? "ERROR: Failed to load data from the account: \n" + cloud::CloudStatus::GetUsername()
          : std::string("ERROR: Failed to load your data.");
  if (ICloudErrorPopups* popups = CloudPopups())
    popups->ShowCloudErrorQueryPopup(text, "Retry", Bound(&GralCloudErrorHandler::Retry), nullptr, false,
                                     true, Bound(&GralCloudErrorHandler::ContinueAsGuest), true,
                                     "Continue as guest");
}

void GralCloudErrorHandler::OpenUpdateLink() {
  logging::Info(kHandlerTag, "OpenUpdateLink");
  engine::Application::Current().OpenUrl(common::LinksProvider::StorePageLink());
}

// ---- Popup shapes ----

void GralCloudErrorHandler::ShowRetryPopup(CloudErrorPopupKind kind, std::string_view text) {
  // No close button is shown, so the player goes on through Retry, which reads currentSource when
  // pressed. Changes to currentSource made before the popup opens therefore decide what the button
  // does.
  ShowInfoPopup(kind, text, "Retry", &GralCloudErrorHandler::Retry, false);
}

void GralCloudErrorHandler::ShowCredentialsPopup() {
  if (ICloudErrorPopups* popups = CloudPopups())
    popups->ShowCloudErrorCredentialsPopup(Bound(&GralCloudErrorHandler::Retry),
                                           Bound(&GralCloudErrorHandler::ContinueAsGuest));
}

void GralCloudErrorHandler::ShowPlainPopup(CloudErrorPopupKind kind, std::optional<std::string_view> text,
                                           std::string_view okText) {
  // Without an action the OK button only closes the popup, and currentSource is left untouched.
  ShowInfoPopup(kind, text, okText, nullptr, true);
}

void GralCloudErrorHandler::ShowInfoPopup(CloudErrorPopupKind kind, std::optional<std::string_view> text,
                                          std::string_view okText, void (GralCloudErrorHandler::*okAction)(),
                                          bool showCloseButton) {
  // A null method becomes an empty callback. Without a popup controller the call ends with the
  // logged warning, and nothing is retried in its place.
  if (ICloudErrorPopups* popups = CloudPopups())
    popups->ShowCloudErrorInfoPopup(kind, text, okText, okAction ? Bound(okAction) : nullptr, nullptr,
                                    showCloseButton, true);
}

// For callers that only want to inform the player: no callback is passed, and they decide about
// the close button and about hiding on OK, which ShowInfoPopup fixes to true.
void GralCloudErrorHandler::ShowCloudErrorInfoPopup(CloudErrorPopupKind kind, std::string_view description,
                                                    std::string_view okText, bool showCloseButton,
                                                    bool hideOnOk) {
  if (ICloudErrorPopups* popups = CloudPopups())
    popups->ShowCloudErrorInfoPopup(kind, description, okText, nullptr, nullptr, showCloseButton, hideOnOk);
}

void GralCloudErrorHandler::HideLoginErrorPopup() {
  if (ICloudErrorPopups* popups = CloudPopups()) popups->HideLoginErrorPopup();
}

std::function<void()> GralCloudErrorHandler::Bound(void (GralCloudErrorHandler::*method)()) {
  // A popup can stay open longer than this handler exists. The lambda holds a reference that is
  // checked on each press, so a late press does nothing.
  return [self = engine::Ref<GralCloudErrorHandler>(this), method] {
    if (GralCloudErrorHandler* handler = self.Get()) (handler->*method)();
  };
}

// Asks Current() directly, so a missing popup controller passes without the warning from
// CloudPopups(). A single retry can come through here twice, from Retry() and from Reconnect().
void GralCloudErrorHandler::ShowSimpleLoading() {
  if (ICloudErrorPopups* popups = ICloudErrorPopups::Current()) popups->ShowSimpleLoading("");
}

void GralCloudErrorHandler::HideSimpleLoading() {
  if (ICloudErrorPopups* popups = ICloudErrorPopups::Current()) popups->HideSimpleLoading();
}

}  // namespace orvane::gralmok
