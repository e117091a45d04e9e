/*
 * Turns a request to change scene into a load and, where something must follow it, a one-shot
 * scene-loaded handler whose id sits in a member slot, zero meaning not attached.
 * HandleLeaveGameplay stores the quit reason, moves the status to Unloading and picks
 * customisation or the error scene. The status returns to Inactive in the customisation handler,
 * or in GralCloudErrorHandler when the error scene takes over. That handler's flags, read through
 * ErrorSceneUnderWay(), block customisation loads and repeated error loads.
 */
#include "orvane/game/flow/GlobalFlowController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Scenes.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/ICloudErrorRetries.hpp"
#include "orvane/cloud/client/CloudConnectionLoader.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/flow/IAccountPopupOpener.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/network/connection/ConnectToRoomController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GlobalFlowController);
ENGINE_TYPE(GlobalFlowController);

namespace {
constexpr const char* kFlowTag = "flow";

// The constant exists so that Provide runs during static initialisation. It hands over a lambda,
// not a pointer, so the controller is looked up when the lambda is called.
[[maybe_unused]] const bool kProvided = common::Seam<network::IGameplaySceneLoader>::Provide(
    []() -> network::IGameplaySceneLoader* { return GlobalFlowController::Instance(); });

// May return null, so each caller tests the result and carries on without popups.
network::INetworkErrorPopups* Popups() { return common::Seam<network::INetworkErrorPopups>::Current(); }

// There is no default case, so a compiler that checks enum switches can point out an enumerator
// added later. A value outside the list ends as "Unknown".
const char* SourceName(cloud::CloudErrorSource source) {
  using S = cloud::CloudErrorSource;
  switch (source) {
    case S::Start:
      return "Start";
    case S::Resume:
      return "Resume";
    case S::Save:
      return "Save";
    case S::Login:
      return "Login";
    case S::Reset:
      return "Reset";
    case S::Logout:
      return "Logout";
    case S::Create:
      return "Create";
    case S::IAPSave:
      return "IAPSave";
  }
  return "Unknown";
}
}  // namespace

void GlobalFlowController::OnCreate() {
  // Attached for the controller's whole life.
  common::Messenger<bool>::AddListener("flowEvent_showLoadingScreen", this,
                                       &GlobalFlowController::ShowSplashScreen);
  common::Messenger<>::AddListener("flowEvent_hideLoadingScreen", this,
                                   &GlobalFlowController::HideSplashScreen);
  // From here on GralCloudErrorHandler reaches this controller through IErrorSceneFlow::Current(),
  // both to load the error scene and to return to the menu.
  IErrorSceneFlow::Install(this);
}

// The flow slot is cleared only while it still holds this controller, so another one installed in
// the meantime keeps its place.
void GlobalFlowController::OnDestroy() {
  // A world being torn down may have dropped its bus and scenes already;
  // member handlers of a destroyed component are skipped by both.
  if (IErrorSceneFlow::Current() == this) IErrorSceneFlow::Install(nullptr);
}

void GlobalFlowController::InitializeCloudConnection() {
  cloud::CloudConnectionLoader::Instance()->StartConnection();
}

void GlobalFlowController::LoadMenuScene() {
  logging::Info(kFlowTag, "globalFlowController.LoadMenuScene");
  // A start that succeeds while the error scene is still on its way (a
  // retry made inside the failure's notification) supersedes it: the menu
  // load comes after and wins, so the handler must not wait for that scene.
  if (errorHandlingHandler_ != 0 && GralCloudErrorHandler::hasInstance()) {
    GralCloudErrorHandler* handler = GralCloudErrorHandler::Instance();
    if (handler->isLoadingErrorHandlingScene && !handler->IsInErrorHandlingScene()) {
      logging::Warn(kFlowTag, "The menu replaces the error-handling scene still loading");
      // With the flag down ErrorSceneUnderWay() is false again, so later customisation and error
      // loads are let through. The detach goes with it: a handler left waiting would start error
      // handling for a failure the successful start has already settled.
      handler->isLoadingErrorHandlingScene = false;
      Detach(errorHandlingHandler_);
    }
  }
  ShowSplashScreen(true);
  Load(menuScene);
}

void GlobalFlowController::LoadMenuSceneWithAccount() {
  // Closed again by OnMenuSceneLoadedWithAccount, which runs its work only when the scene named
  // menuScene has loaded.
  if (network::INetworkErrorPopups* popups = Popups()) popups->ShowSimpleLoading();
  Load(menuScene);
  Attach(menuWithAccountHandler_, &GlobalFlowController::OnMenuSceneLoadedWithAccount);
}

void GlobalFlowController::LoadCustomizationScene(bool showLoadingScreen) {
  if (ErrorSceneUnderWay()) {
    // The error scene owns the way on; a return from gameplay that was under
    // way must not fire later for a scene loaded for another reason.
    Detach(customisationHandler_);
    // Both slots may have been filled by the QuitReason overload just before it called this one.
    // Detaching an empty slot does nothing, so a direct call needs no separate path.
    Detach(afterDisconnectHandler_);
    logging::Info(kFlowTag, "Customisation is not loaded while the error-handling scene is loading or shown");
    return;
  }
  if (showLoadingScreen) {
    ShowSplashScreen(true);
  } else {
    if (network::INetworkErrorPopups* popups = Popups()) popups->ShowSimpleLoading();
    // This handler closes the simple popup once customisation has loaded. The splash branch
    // attaches nothing, since no scene-loaded handler here hides the splash.
    Attach(quietHandler_, &GlobalFlowController::OnCustomizationSceneLoadedQuiet);
  }
  Load(customizationScene);
}

void GlobalFlowController::LoadCustomizationScene(QuitReason reason) {
  // `Pause` ends no game: nothing is loaded, so nothing may wait for a load.
  if (reason == QuitReason::Pause) return;
  // Attached before the bool overload runs, because that overload detaches it when it refuses the
  // load. Attached afterwards, it would stay waiting for a load that was not started.
  Attach(customisationHandler_, &GlobalFlowController::OnCustomisationSceneLoaded);
  switch (reason) {
    case QuitReason::QuitButton:
    case QuitReason::IAP:
      LoadCustomizationScene(true);
      break;
    case QuitReason::FocusLost:
    case QuitReason::NetworkError:
      // Waits for the same scene as the handler above, with a different job: that one resets the
      // status and raises customisationLoaded, this one offers to rejoin the room.
      Attach(afterDisconnectHandler_, &GlobalFlowController::OnCustomizationSceneLoadedAfterDisconnect);
      LoadCustomizationScene(true);
      break;
    // HandleLeaveGameplay sends CloudError to the error scene itself, so this case serves a direct
    // call of the overload. It still goes to customisation, with a warning.
    case QuitReason::CloudError:
      LoadCustomizationScene(true);
      logging::Warn(kFlowTag, "This error should be handled elswere. Check Global Flow Controller");
      break;
    case QuitReason::Pause:
      break;
  }
}

void GlobalFlowController::LoadGameplayScene() {
  // The status changes before the load is requested, so code that runs during the load already
  // reads Loading.
  GameplayStatusManager::Instance()->SetLoading();
  ShowSplashScreen(true);
  logging::Info(kFlowTag, "Loading the gameplay scene {}", gameplayScene);
  Load(gameplayScene);
}

void GlobalFlowController::LoadErrorHandlingScene(cloud::CloudErrorSource source,
                                                  const cloud::CloudResult* result) {
  if (ErrorSceneUnderWay()) return;
  if (network::INetworkErrorPopups* popups = Popups()) popups->HideAllPopups(false, true);
  if (cloud::ICloudErrorRetries* client = cloud::ICloudErrorRetries::Current()) client->CancelSave(true);
  logging::Info(kFlowTag, "GlobalFlowController.LoadErrorHandlingScene: source{}Error:{}", SourceName(source),
                result ? result->ToString() : std::string("null"));
  // Source and result wait here until InitializeErrorHandling passes them on, since the load
  // finishes after this method and its arguments are gone.
  pendingErrorSource = source;
  // A copy: the caller's record may be gone by the time the scene is loaded.
  pendingErrorResult = result ? std::optional<cloud::CloudResult>(*result) : std::nullopt;
  ShowSplashScreen(true);
  // Set before the load is requested, so ErrorSceneUnderWay() holds for the whole wait and a
  // second error cannot replace the pending pair. It is cleared when the error scene arrives, or
  // by LoadMenuScene when the menu replaces it.
  GralCloudErrorHandler::Instance()->isLoadingErrorHandlingScene = true;
  Load(errorHandling);
  Attach(errorHandlingHandler_, &GlobalFlowController::InitializeErrorHandling);
}

void GlobalFlowController::HandleLeaveGameplay(QuitReason reason, const cloud::CloudResult* cloudError) {
  // Stored now because OnCustomisationSceneLoaded passes it to customisationLoaded only after the
  // later load.
  lastReasonQuit = reason;
  RecordReasonInHistory(reason);
  // From Active this broadcasts the end of gameplay, so its listeners run after the reason is in
  // the history and before a new scene is requested.
  GameplayStatusManager::Instance()->SetUnloading(reason);
  network::INetworkErrorPopups* popups = Popups();
  switch (reason) {
    case QuitReason::CloudError:
      // The source is fixed as Save, so the error handler repeats the save, or reconnects if that
      // save has expired. A null cloudError makes it retry without a popup first.
      LoadErrorHandlingScene(cloud::CloudErrorSource::Save, cloudError);
      return;
    case QuitReason::IAP:
      if (popups) popups->HideAllPopups(false, false);
      LoadCustomizationScene(QuitReason::IAP);
      return;
    default:
      if (popups) popups->HideAllPopups(false, true);
      LoadCustomizationScene(reason);
      return;
  }
}

// Does nothing without a save manager, a save or a recorded game, so leaving gameplay does not
// depend on a history being there.
void GlobalFlowController::RecordReasonInHistory(QuitReason reason) {
  if (!PlayerSaveManager::hasInstance()) return;
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  if (!save) return;
  std::vector<GameHistoryEntry>& games = save->LatestGamesHistory().LatestGames;
  if (games.empty()) return;
  // The latest game is the one that started last.
  auto latest = games.begin();
  // Searches by key rather than trusting the order of the list. With >= the later of two equal
  // keys wins: for keys 5, 9, 9 the reason goes to the third entry.
  for (auto it = games.begin(); it != games.end(); ++it)
    if (it->DiriziKey() >= latest->DiriziKey()) latest = it;
  latest->ReasonQuit = reason;
}

void GlobalFlowController::ShowSplashScreen(bool showLoadingText) {
  if (ILoadingScreen* screen = LoadingScreen()) screen->ShowLoadingScreen(showLoadingText);
}

void GlobalFlowController::HideSplashScreen() {
  if (ILoadingScreen* screen = LoadingScreen()) screen->HideLoadingScreen();
}

void GlobalFlowController::ShowLoadingTransparent() {
  if (ILoadingScreen* screen = LoadingScreen()) screen->ShowLoadingScreenTransparent(0.99f);
}

// Takes away the text only; HideSplashScreen is the call that hides the screen itself.
void GlobalFlowController::HideLoading() {
  if (ILoadingScreen* screen = LoadingScreen()) screen->HideLoadingText();
}

ILoadingScreen* GlobalFlowController::LoadingScreen() {
  // The reference is empty before a screen is known and after the known one is gone; the cast then
  // gives null and the search below runs.
  if (auto* screen = dynamic_cast<ILoadingScreen*>(loadingScreen_.Get())) return screen;
  if (auto* found = engine::FindFirst<ILoadingScreen>()) {
    loadingScreen_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(found));
    // Arms the error message again, so a screen that is lost later gets reported once more.
    missingScreenLogged_ = false;
    return found;
  }
  if (!missingScreenLogged_) logging::Error(kFlowTag, "No loading screen among the open scenes");
  missingScreenLogged_ = true;
  return nullptr;
}

// The first accepted screen stays the assigned one while loadingScreenAssigned is set, and later
// calls are ignored. A rejected component leaves the flag down, so a later call can still succeed.
void GlobalFlowController::SetLoadingScreen(engine::Component* screen) {
  if (loadingScreenAssigned) return;
  if (!screen || !dynamic_cast<ILoadingScreen*>(screen)) {
    logging::Error(kFlowTag, "{} is no loading screen", screen ? screen->Name() : std::string("null"));
    return;
  }
  loadingScreen_ = engine::Ref<engine::Component>(screen);
  loadingScreenAssigned = true;
}

// The name and the callback are taken by value because the coroutine goes on after the caller's
// statement has ended; a reference parameter could dangle at the first suspension.
engine::Routine GlobalFlowController::SceneLoadWithCallback(std::string sceneName,
                                                            std::function<void(engine::SceneLoad&)> done) {
  std::shared_ptr<engine::SceneLoad> load = engine::Scenes::Of(GetWorld()).LoadAsync(sceneName);
  while (!load->IsDone()) co_await engine::WaitEndOfFrame{};
  if (done) done(*load);
}

void GlobalFlowController::OnCustomizationSceneLoadedQuiet(engine::Scene scene, engine::LoadMode) {
  // The notification also comes for other scenes. Those are passed over, and the handler stays
  // attached until customisation arrives.
  if (scene.Name() != customizationScene) return;
  if (network::INetworkErrorPopups* popups = Popups()) popups->HideSimpleLoading();
  Detach(quietHandler_);
}

void GlobalFlowController::OnMenuSceneLoadedWithAccount(engine::Scene scene, engine::LoadMode) {
  if (scene.Name() != menuScene) return;
  if (IAccountPopupOpener* opener = IAccountPopupOpener::Current())
    opener->ShowAccManagementOnFirstTab();
  else
    logging::Error(kFlowTag, "No account popup to open in the menu");
  if (network::INetworkErrorPopups* popups = Popups()) popups->HideSimpleLoading();
  Detach(menuWithAccountHandler_);
}

void GlobalFlowController::OnCustomisationSceneLoaded(engine::Scene scene, engine::LoadMode) {
  logging::Info(kFlowTag, "OnCustomisationSceneLoaded");
  if (scene.Name() != customizationScene) return;
  // If an error scene is under way, the status is left to GralCloudErrorHandler, which takes
  // Unloading to Inactive when that scene has loaded.
  if (!ErrorSceneUnderWay()) GameplayStatusManager::Instance()->SetInactive();
  if (!customisationLoaded.Empty()) customisationLoaded.Invoke(lastReasonQuit);
  Detach(customisationHandler_);
}

void GlobalFlowController::OnCustomizationSceneLoadedAfterDisconnect(engine::Scene scene, engine::LoadMode) {
  if (scene.Name() != customizationScene) return;
  // Detached before the checks below, so the offer is dropped for good when an error scene or a
  // missing popup manager prevents it. It does not turn up at some later visit to customisation.
  Detach(afterDisconnectHandler_);
  if (ErrorSceneUnderWay()) return;
  network::INetworkErrorPopups* popups = Popups();
  if (!popups) {
    logging::Warn(kFlowTag, "No popup manager to offer a rejoin after the disconnection");
    return;
  }
  // The lambda captures nothing and looks the room controller up when it runs, so it does not
  // depend on this object while the popup is open.
  popups->ShowNetworkErrorQueryPopup(network::RoomErrorKind::Disconnected, std::nullopt,
                                     [] { network::ConnectToRoomController::Instance()->TryRejoin(); }, {},
                                     {});
}

void GlobalFlowController::InitializeErrorHandling(engine::Scene scene, engine::LoadMode) {
  logging::Info(kFlowTag, "InitializeErrorHandling");
  if (scene.Name() != errorHandling) return;
  // Detached before the handler is called, since that call may retry at once and a new error must
  // be able to attach again.
  Detach(errorHandlingHandler_);
  // The handler receives a pointer and may start a retry during the call. The local copy keeps
  // that pointer valid even if pendingErrorResult is overwritten meanwhile.
  const std::optional<cloud::CloudResult> result = pendingErrorResult;
  GralCloudErrorHandler::Instance()->onErrorHandlingSceneLoaded(pendingErrorSource,
                                                                result ? &*result : nullptr);
}

// Covers both phases, the load and the stay in the scene. With no handler neither can be going on,
// so the answer is false.
bool GlobalFlowController::ErrorSceneUnderWay() const {
  if (!GralCloudErrorHandler::hasInstance()) return false;
  const GralCloudErrorHandler* handler = GralCloudErrorHandler::Instance();
  return handler->isLoadingErrorHandlingScene || handler->IsInErrorHandlingScene();
}

void GlobalFlowController::Load(const std::string& scene) { engine::Scenes::Of(GetWorld()).Load(scene); }

void GlobalFlowController::Attach(engine::CallbackId& slot,
                                  void (GlobalFlowController::*handler)(engine::Scene, engine::LoadMode)) {
  if (slot != 0) return;
  slot = engine::Scenes::Of(GetWorld()).SceneLoaded().Add(this, handler);
}

// Zeroing the slot lets a later Attach work and turns a second Detach into a no-op. The WaitsFor
// queries read the same value.
void GlobalFlowController::Detach(engine::CallbackId& slot) {
  if (slot == 0) return;
  engine::Scenes::Of(GetWorld()).SceneLoaded().Remove(slot);
  slot = 0;
}

}  // namespace orvane::gralmok
