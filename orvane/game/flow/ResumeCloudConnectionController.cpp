/*
 * Decides, when the application comes back from a pause, whether the game goes on or moves to
 * error handling. TryToResume finishes at once for a running purchase, starts a connection check
 * inside the time window, and fails outright past it. The check answers through OnSuccessReadTime
 * or OnErrorReadTime, and the two callback ids tell whether one is outstanding.
 * regularSaveStopped_ carries from pause to resume the need to start the regular save again.
 */
#include "orvane/game/flow/ResumeCloudConnectionController.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudConfigManager.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/common/config/DynamicCloudConfig.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/flow/ICloudErrorPopups.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/GralSaveController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ResumeCloudConnectionController);
ENGINE_TYPE(ResumeCloudConnectionController);

namespace {
constexpr const char* kTag = "cloud";

bool PurchaseInProgress() {
  return GralIAPMediator::hasInstance() && GralIAPMediator::Instance()->IsIAPProcessing();
}

// Without a config manager or a config, a default-constructed DynamicCloudConfig supplies the
// window, so TryToResume has a value to compare with.
float SaveRetryExpirationTime() {
  const cloud::DynamicCloudConfig* timing = cloud::CloudConfigManager::hasInstance()
                                                ? cloud::CloudConfigManager::Instance()->DynamicConfig()
                                                : nullptr;
  return timing ? timing->SaveRetryExpirationTime() : cloud::DynamicCloudConfig().SaveRetryExpirationTime();
}

bool GameplayActive() {
  return GameplayStatusManager::hasInstance() &&
         GameplayStatusManager::Instance()->CurrentStatus() == GameplayStatus::Active;
}
}  // namespace

void ResumeCloudConnectionController::OnAppPause(bool paused) {
  if (paused)
    OnPaused();
  else
    TryToResume();
}

void ResumeCloudConnectionController::OnDisable() { DetachCheck(); }

// A second pause before the resume keeps a regularSaveStopped_ that is already true, even if
// gameplay is no longer active by then.
void ResumeCloudConnectionController::OnPaused() {
  timePaused = static_cast<float>(GetWorld().GetTime().realtimeSinceStartup);
  // Only gameplay runs the regular save; elsewhere there is nothing to restart.
  regularSaveStopped_ = regularSaveStopped_ || GameplayActive();
  GralSaveController::Instance()->StopRegularSave();
  isPaused = true;
}

void ResumeCloudConnectionController::TryToResume() {
  // Tested before the time window, so a purchase that kept the application paused for longer than
  // the window still resumes the game.
  if (PurchaseInProgress()) {
    logging::Info(kTag, "ResumeCloudConnectionController.TryToResume AUTHENTICATED");
    isPaused = false;
    RestartRegularSaveIfStopped();
    OnResumeFinished.Invoke();
    return;
  }
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  // The limit itself counts as too late: with timePaused 100 and a window of 30, a resume at 129
  // starts a check, while one at 130 goes to ProcessErrorReadTime.
  if (now < static_cast<double>(timePaused) + static_cast<double>(SaveRetryExpirationTime())) {
    cloud::InnerCloudStatus* status = cloud::InnerCloudStatus::Instance();
    // A second resume before the first check answered waits for that one.
    if (CheckRunning()) return;
    // The handlers and the popup are in place before the check is requested, so an answer given
    // within that call still finds its handler.
    confirmedId_ =
        status->onConnectionConfirmed.Add(this, &ResumeCloudConnectionController::OnSuccessReadTime);
    failedId_ = status->onConnectionCheckFailed.Add(this, &ResumeCloudConnectionController::OnErrorReadTime);
    if (ICloudErrorPopups* popups = ICloudErrorPopups::Current()) popups->ShowSimpleLoading("");
    status->CheckIfConnectedToCloudBackend();
    return;
  }
  ProcessErrorReadTime();
}

// Removes both handlers whichever answer came, so one check has one outcome, and clears the ids so
// that a later resume can start another. OnDisable calls it too, possibly with no check running,
// which returns at once, or with no InnerCloudStatus left, which only clears the ids.
void ResumeCloudConnectionController::DetachCheck() {
  if (confirmedId_ == 0 && failedId_ == 0) return;
  if (cloud::InnerCloudStatus::hasInstance()) {
    cloud::InnerCloudStatus* status = cloud::InnerCloudStatus::Instance();
    status->onConnectionConfirmed.Remove(confirmedId_);
    status->onConnectionCheckFailed.Remove(failedId_);
  }
  confirmedId_ = 0;
  failedId_ = 0;
}

void ResumeCloudConnectionController::OnSuccessReadTime() {
  DetachCheck();
  logging::Info(kTag, "ResumeCloudConnectionController.TryToResume AUTHENTICATED AFTER read time");
  if (ICloudErrorPopups* popups = ICloudErrorPopups::Current()) popups->HideSimpleLoading();
  // The state is settled before OnResumeFinished is raised, so a listener that asks IsPaused gets
  // false.
  isPaused = false;
  RestartRegularSaveIfStopped();
  OnResumeFinished.Invoke();
}

void ResumeCloudConnectionController::OnErrorReadTime(const cloud::CloudResult&) {
  DetachCheck();
  logging::Info(kTag, "ResumeCloudConnectionController.OnErrorReadTime");
  ProcessErrorReadTime();
}

void ResumeCloudConnectionController::ProcessErrorReadTime() {
  isPaused = false;
  // The error scene's retry goes back to the menu, where no regular save runs.
  regularSaveStopped_ = false;
  logging::Info(kTag, "ResumeCloudConnectionController.ProcessErrorReadTime");
  OnResumeFailed.Invoke();
  GralCloudErrorHandler* handler = GralCloudErrorHandler::Instance();
  // In the error scene a failed resume only asks for a retry there. Elsewhere it opens that scene,
  // unless a load of it is already under way, so repeated failures do not load it twice.
  if (handler->IsInErrorHandlingScene()) {
    handler->RetryIfTimePassed();
  } else if (!handler->isLoadingErrorHandlingScene) {
    GlobalFlowController::Instance()->LoadErrorHandlingScene(cloud::CloudErrorSource::Resume, nullptr);
  }
}

// The flag is used up even when nothing restarts, so a stop noted in one pause cannot start the
// save on a later resume. Gameplay must also still be active.
void ResumeCloudConnectionController::RestartRegularSaveIfStopped() {
  const bool restart = regularSaveStopped_ && GameplayActive();
  regularSaveStopped_ = false;
  if (restart) GralSaveController::Instance()->StartRegularSave();
}

}  // namespace orvane::gralmok
