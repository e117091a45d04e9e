/*
 * Turns progress, game flow and app pause events into save requests to the backend. Those requests
 * pass through SaveIfPossible, which drops them during a purchase or without a backend, and may
 * send the player statistics after a save. The regular save runs on its own timer in the backend,
 * started and stopped by the gameplay messages. The split test message switches full save mode
 * off, which can lengthen that timer and ends the statistics sending.
 */
#include "orvane/game/progression/GralSaveController.hpp"

#include <algorithm>

#include "log/Log.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/IPurchaseCloud.hpp"
#include "orvane/game/progression/ISaveTriggerSources.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralSaveController);
ENGINE_TYPE(GralSaveController);

namespace {
constexpr const char* kSaveTag = "save";
}

void GralSaveController::OnCreate() {
  if (!ISaveTriggerSources::Current()) ISaveTriggerSources::Install(&sources_);
  // From creation, not from the first frame: the split tests are announced
  // at the cloud start, which the services scene may ask for before this
  // controller's first frame, and the decision is not announced again.
  common::Messenger<>::AddListener(saveOptimisation, this, &GralSaveController::OnSaveOptimisation);
}

void GralSaveController::OnStart() { RegisterListeners(); }

void GralSaveController::RegisterListeners() {
  // Guards against subscribing twice, which would make one change ask for several saves.
  if (registered_) return;
  registered_ = true;
  PlayerRPGController& player = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  player.OnAttributeChange.Add(this, &GralSaveController::OnAttributeChanged);
  player.OnLevelChange.Add(this, &GralSaveController::OnLevelChanged);
  player.OnCurrencyChange.Add(this, &GralSaveController::OnCurrencyChanged);
  player.OnSkillLevelChange.Add(this, &GralSaveController::OnSkillLevelChanged);
  if (ISaveTriggerSources* sources = ISaveTriggerSources::Current()) {
    sources->RaterDisplayed.Add(this, &GralSaveController::SaveNow);
    sources->RaterYesClicked.Add(this, &GralSaveController::SaveNow);
    sources->InHouseAdClicked.Add(this, &GralSaveController::OnInHouseAd);
    sources->InHouseAdDisplayed.Add(this, &GralSaveController::OnInHouseAd);
  }
  // The start message only starts the regular save; GameplayStarted, when called directly, asks
  // for a save first.
  common::Messenger<>::AddListener("flowEvent_gameplayStarted", this, &GralSaveController::StartRegularSave);
  common::Messenger<QuitReason>::AddListener("flowEvent_gameplayFinished", this,
                                             &GralSaveController::GameplayFinished);
}

void GralSaveController::OnDestroy() {
  // `sources_` is a member and dies with this object, so it must not stay installed. Sources
  // installed by another object are left alone.
  if (ISaveTriggerSources::Current() == &sources_) ISaveTriggerSources::Install(nullptr);
  if (!registered_) return;
  // Checked first so that teardown does not reach for a save manager that is already gone.
  if (PlayerSaveManager::hasInstance()) {
    PlayerRPGController& player = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
    player.OnAttributeChange.RemoveOwner(this);
    player.OnLevelChange.RemoveOwner(this);
    player.OnCurrencyChange.RemoveOwner(this);
    player.OnSkillLevelChange.RemoveOwner(this);
  }
}

void GralSaveController::OnAttributeChanged(AttributeType, int) {
  logging::Trace(kSaveTag, "GralSaveController.OnAttributeChanged");
  // The delay comes from the backend's timings, so without a backend there is nothing to ask for.
  if (IPurchaseCloud* cloud = IPurchaseCloud::Current()) SaveIfPossible(true, cloud->Timings().SaveDelay());
}

void GralSaveController::OnLevelChanged(int) {
  logging::Trace(kSaveTag, "GralSaveController.OnLevelChanged");
  SaveIfPossible(true, 0.0f);
}

void GralSaveController::OnCurrencyChanged(const std::string& name, int) {
  // Other currencies change without asking for a save of their own.
  if (name != "gems") return;
  logging::Trace(kSaveTag, "GralSaveController.OnCurrencyChanged: GEMS");
  SaveIfPossible(true, 1.0f);
}

void GralSaveController::OnSkillLevelChanged(const std::string&, int) {
  logging::Trace(kSaveTag, "GralSaveController.OnSkillLevelChanged");
  if (IPurchaseCloud* cloud = IPurchaseCloud::Current()) SaveIfPossible(true, cloud->Timings().SaveDelay());
}

void GralSaveController::SaveIfPossible(bool localFallback, float delay) {
  // Returning here also skips the statistics, which are sent only after a save request.
  if (GralIAPMediator::hasInstance() && GralIAPMediator::Instance()->IsIAPProcessing()) return;
  IPurchaseCloud* cloud = IPurchaseCloud::Current();
  if (!cloud) return;
  using Sending = common::PlayerSaveRequest::Sending;
  // With `localFallback` the save goes with the batch; without it, it is sent at once. App pause
  // is the caller here that passes false.
  cloud->Save({.sending = localFallback ? Sending::WithTheBatch : Sending::AtOnce, .delaySeconds = delay});
  SendStatisticsIfDue();
}

void GralSaveController::StartRegularSave() {
  IPurchaseCloud* cloud = IPurchaseCloud::Current();
  if (!cloud) return;
  const cloud::DynamicCloudConfig& timings = cloud->Timings();
  // Outside full save mode the interval is at least half the retry expiration time, and never
  // shorter than the regular time. With an expiration of 120 and a regular time of 30 it is 60
  // instead of 30; with an expiration of 40 it stays 30.
  const float interval =
      fullSaveMode_ ? timings.RegularGameplaySaveTime()
                    : std::max(timings.SaveRetryExpirationTime() * 0.5f, timings.RegularGameplaySaveTime());
  cloud->StartRegularSave(interval);
}

void GralSaveController::StopRegularSave() {
  if (IPurchaseCloud* cloud = IPurchaseCloud::Current()) cloud->StopRegularSave();
}

void GralSaveController::GameplayStarted() {
  SaveIfPossible(true, 0.0f);
  StartRegularSave();
}

void GralSaveController::GameplayFinished(QuitReason reason) {
  StopRegularSave();
  // The regular save stops for every reason, but a match ended by a cloud error asks for no final
  // save.
  if (reason != QuitReason::CloudError) StartRoutine(SaveAtEndOfFrame());
}

engine::Routine GralSaveController::SaveAtEndOfFrame() {
  co_await engine::WaitEndOfFrame{};
  // The purchase check is made now, at the end of the frame, not when the match finished.
  SaveIfPossible(true, 0.0f);
}

void GralSaveController::SendStatisticsIfDue() {
  IPurchaseCloud* cloud = IPurchaseCloud::Current();
  if (!fullSaveMode_ || !cloud || !cloud->IsCloudSaveEnabled() || !cloud->Timings().SendStatistics()) return;
  const double now = GetWorld().GetTime().realtimeSinceStartup;
  // The first send does not wait, thanks to `statisticsSent_`. After that the full interval must
  // have passed: with a last send at 100 and an interval of 300, a call at 400 still returns and
  // one just after it sends.
  if (statisticsSent_ && now <= lastStatisticsSendTime_ + cloud->Timings().StatisticsSaveTime()) return;
  cloud->SendPlayerStatistics();
  lastStatisticsSendTime_ = now;
  statisticsSent_ = true;
}

void GralSaveController::OnAppPause(bool paused) {
  // Resuming also arrives here, with false, and needs no save.
  if (!paused) return;
  IPurchaseCloud* cloud = IPurchaseCloud::Current();
  if (!cloud || cloud->IsInErrorHandlingScene() || cloud->IsLoadingErrorHandlingScene() ||
      !cloud->HasConnectedOnStart())
    return;
  logging::Info(kSaveTag, "Application paused: saving");
  // Asks for the save at once with no delay, since the app may not run again after being paused.
  SaveIfPossible(false, 0.0f);
}

}  // namespace orvane::gralmok
