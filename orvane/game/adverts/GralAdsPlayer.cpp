/*
 * Takes one display attempt from scene start to a shown advert. OnStart calls TryToShowAd directly
 * or through a delay; TryToShowAd gives up, parks the attempt behind a cloud resume or a
 * configuration load, or goes on to showAd, which chooses between the in-house popup and the
 * interstitial. A finished resume runs TryToShowAd again from the top, while a loaded
 * configuration leads straight to showAd. Both kinds of advert are tied together by the wrapper's
 * last show time, which the in-house check reads and an in-house display may set.
 */
#include "orvane/game/adverts/GralAdsPlayer.hpp"

#include <cmath>
#include <string>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/common/core/DUZerer.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/game/adverts/AdsWrapper.hpp"
#include "orvane/game/adverts/InHouseAdsController.hpp"
#include "orvane/game/analytics/RaterController.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/flow/ResumeCloudConnectionController.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/InHouseAdPopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"

namespace orvane::gralmok {
namespace {

using common::DUZerer;

// Without a mediator instance no purchase counts as running.
bool IsIAPProcessing() {
  return GralIAPMediator::hasInstance() && GralIAPMediator::Instance()->IsIAPProcessing();
}

common::CommonSaveHolder* CommonSave() { return common::CommonSaveManager::Instance()->SaveHolder(); }

bool IsErrorQuit(QuitReason reason) {
  return reason == QuitReason::CloudError || reason == QuitReason::NetworkError;
}

}  // namespace

ENGINE_COMPONENT(GralAdsPlayer);
ENGINE_TYPE(GralAdsPlayer);
// OnStart starts this routine by its name as a string, so the two spellings have to agree.
ENGINE_METHOD(GralAdsPlayer, TryToShowAdWithDelay);

double GralAdsPlayer::Now() const { return GetWorld().GetTime().realtimeSinceStartup; }

void GralAdsPlayer::OnCreate() {
  // Decided once, so both settings must be in place before creation: turned on later, they would
  // make TryToShowAd wait for a notification that was not subscribed to.
  if (WaitsForConfig())
    configLoadedId_ = InHouseAdsController::Instance()->OnConfigLoadedAndParsed.Add(
        this, &GralAdsPlayer::OnInHousAdsConfigLoadedAndParsed);
  // init() runs only when no wrapper exists yet; a player in a later scene leaves the existing one
  // as it is.
  if (!AdsWrapper::hasInstance()) AdsWrapper::Instance()->init();
  // Sampled here and not refreshed by the later steps, so a rating prompt found possible now also
  // stops an attempt that was delayed or postponed.
  if (RaterDisplayController* rater = RaterDisplay()) isWillingToShowRater = rater->CheckIfShowPossible();
}

void GralAdsPlayer::OnStart() {
  // Taken before the routine starts, because the routine measures its delay from this value.
  startTime = Now();
  DUZerer::NonProductionLog(
      "GralAdsPlayer.Start : Time : " + std::to_string(startTime) +
      " AdsDisplayedTime: " + std::to_string(AdsWrapper::Instance()->LastShowTime()) +
      " INhouse ads display time:" + std::to_string(InHouseAdsController::Instance()->LastShownTime()));
  if (!tryOnStart) return;
  if (startDelay <= 0)
    TryToShowAd();
  else
    StartRoutine("TryToShowAdWithDelay");
}

// An id of 0 means no subscription. The controller is looked up only if it still exists, as it may
// be gone before this component during teardown.
void GralAdsPlayer::OnDisable() {
  if (configLoadedId_ != 0 && InHouseAdsController::hasInstance())
    InHouseAdsController::Instance()->OnConfigLoadedAndParsed.Remove(configLoadedId_);
  configLoadedId_ = 0;
}

// With startTime 12.0 and startDelay 1.5, frames pass until the clock reads 13.5 or more.
engine::Routine GralAdsPlayer::TryToShowAdWithDelay() {
  while (Now() < startTime + startDelay) co_await engine::WaitFrame{};
  TryToShowAd();
}

RaterDisplayController* GralAdsPlayer::RaterDisplay() {
  // The flag is separate from the reference so that a search that found nothing is not repeated; a
  // null reference alone could not tell the two apart.
  if (!raterLooked_) {
    raterLooked_ = true;
    raterDisplay_ = engine::Ref<RaterDisplayController>(engine::FindFirst<RaterDisplayController>());
  }
  return raterDisplay_.Get();
}

void GralAdsPlayer::TryToShowAd() {
  DUZerer::NonProductionLog("TryToShowAd");
  if (isWillingToShowRater) return;
  DUZerer::NonProductionLog("TryToShowAd2");
  if (IsIAPProcessing()) return;
  DUZerer::NonProductionLog("TryToShowAd2.1");
  if (PostponeWhileResuming()) return;
  DUZerer::NonProductionLog("TryToShowAd3");
  if (WaitsForConfig()) {
    DUZerer::NonProductionLog("TryToShowAd4");
    // Waits only while a load is running. With none under way the attempt goes on at once, and
    // showAd decides with what the controller has.
    if (InHouseAdsController::Instance()->isConfigLoading) {
      DUZerer::NonProductionLog("TryToShowAd5");
      isWaitingForInHouseAdConfig = true;
      return;
    }
  }
  showAd();
}

bool GralAdsPlayer::PostponeWhileResuming() {
  if (!ResumeCloudConnectionController::hasInstance()) return false;
  ResumeCloudConnectionController* resume = ResumeCloudConnectionController::Instance();
  if (!resume->IsPaused()) return false;
  // Drops any earlier pair first, so a second attempt during the same pause does not leave two
  // subscriptions that would each start an attempt.
  UnsubscribeFromResume();
  resumedId_ = resume->OnResumeFinished.Add(this, &GralAdsPlayer::OnCloudResumed);
  resumeFailedId_ = resume->OnResumeFailed.Add(this, &GralAdsPlayer::OnCloudResumeFailed);
  return true;
}

// Either notification ends the wait, so both subscriptions go together; a leftover one would fire
// at some later resume.
void GralAdsPlayer::UnsubscribeFromResume() {
  if (ResumeCloudConnectionController::hasInstance()) {
    ResumeCloudConnectionController* resume = ResumeCloudConnectionController::Instance();
    resume->OnResumeFinished.Remove(resumedId_);
    resume->OnResumeFailed.Remove(resumeFailedId_);
  }
  resumedId_ = resumeFailedId_ = 0;
}

void GralAdsPlayer::OnCloudResumed() {
  // Must come before the retry: TryToShowAd may postpone again and store new ids, which a later
  // unsubscribe would throw away.
  UnsubscribeFromResume();
  TryToShowAd();
}

// A failed resume drops the attempt; it is not retried.
void GralAdsPlayer::OnCloudResumeFailed() { UnsubscribeFromResume(); }

void GralAdsPlayer::OnInHousAdsConfigLoadedAndParsed() {
  logging::Info("ads", "OnInHousAdsConfigLoadedAndParsed");
  // The flag separates a parked attempt from a load that nobody waited for, so a load that
  // finishes later shows no advert by itself.
  if (isWaitingForInHouseAdConfig) showAd();
}

void GralAdsPlayer::showAd() {
  // Cleared first, so a further load notification cannot show a second advert for the same
  // attempt.
  isWaitingForInHouseAdConfig = false;
  DUZerer::NonProductionLog("showAd");
  const bool inHouse = InHouseAdsController::Instance()->CanShowInHouseAd(
      onlyAggresiveInhouseAds, AdsWrapper::Instance()->LastShowTime());
  const bool regular = CanShowRegularAd();
  if (inHouse && regular) {
    DUZerer::NonProductionLog("showAd2");
    // The comparison is strict: with a probability of 0.25, a draw of 0.2 opens the in-house popup
    // and a draw of exactly 0.25 goes to the interstitial.
    const float draw = GetWorld().GetRandom().Value();
    if (draw < InHouseAdsController::Instance()->GetActiveDisplayProbabilityOverRegularAds())
      ShowInHouseAd();
    else
      ShowRegularInterstitial();
  } else if (inHouse) {
    ShowInHouseAd();
  } else if (regular) {
    ShowRegularInterstitial();
  }
}

bool GralAdsPlayer::CanShowRegularAd() {
  // TryToShowAd has asked this already, but a purchase can begin while the attempt waits for the
  // configuration.
  if (IsIAPProcessing()) return false;
  common::CommonSaveHolder* save = CommonSave();
  // One recorded purchase is enough. Without a save holder the player counts as not having paid
  // and, below, as having launched no level.
  if (save && save->PurchaseData().IapCount() >= 1) return false;
  if (isWillingToShowRater) return false;
  AdsWrapper* wrapper = AdsWrapper::Instance();
  const std::int64_t levelsLaunched = save ? save->GameStatistics().PeekStatLong("levelsLaunched") : 0;
  if (levelsLaunched < 1 && !wrapper->GetAdsConfig().ShowOnFirstStart) return false;
  if (BadConditionsRefuse()) return false;
  return wrapper->CanShowAd();
}

// After a quit by a cloud or network error, a game history whose latest game
// ended by such an error or a purchase keeps interstitials away until its
// end plus the configured window has passed on the cloud's clock: a player
// who just lost a game to an error is not shown an advert on top.
bool GralAdsPlayer::BadConditionsRefuse() {
  if (!GlobalFlowController::hasInstance() ||
      !IsErrorQuit(GlobalFlowController::Instance()->LastReasonQuit()))
    return false;
  if (!PlayerSaveManager::hasInstance()) return false;
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  GameHistoryEntry* latest = save ? save->LatestGamesHistory().LatestGame() : nullptr;
  if (!latest || !(IsErrorQuit(latest->ReasonQuit) || latest->ReasonQuit == QuitReason::IAP)) return false;
  const float window = AdsWrapper::Instance()->GetAdsConfig().TimeBadConditionsExpire;
  // The window is cut to whole seconds before scaling, so 90.7 gives 90000 ms. Infinity or NaN
  // becomes 0, since converting either to an integer is undefined.
  const std::int64_t windowMs = std::isfinite(window) ? static_cast<std::int64_t>(window) * 1000 : 0;
  const std::int64_t expires = latest->TimeFinished().MillisecondsSince1970() + windowMs;
  // A game finished at 1000000 ms with a 90 second window refuses up to 1089999 and no longer at
  // 1090000.
  return cloud::CloudStatus::GetCurrentDateTime().MillisecondsSince1970() < expires;
}

bool GralAdsPlayer::ShowInHouseAd() {
  DUZerer::NonProductionLog("GralAdsPlayer.ShowInHouseAd");
  InHouseAdsController* controller = InHouseAdsController::Instance();
  // Fetched before any popup opens, so an advert without a picture leaves the screen as it was.
  std::shared_ptr<engine::Texture2D> picture = controller->GetActiveAdTexture();
  if (!picture) return false;
  PopupCreator* popups = PopupCreator::Instance();
  auto* popup = dynamic_cast<InHouseAdPopup*>(popups->ShowGralPopup(popups->PopupMap().InHouseAd()));
  if (!popup) {
    logging::Error("ads", "No in-house advert popup to show the advert in");
    return false;
  }
  // Kept so that the click and close handlers can find the popup and clear its callbacks.
  popup_ = engine::Ref<InHouseAdPopup>(popup);
  SubscribeToPopup(popup);
  popup->FillParameters(engine::AssetRef<engine::Texture2D>(std::move(picture)));
  // Reached only with the popup open, so a failed attempt is not reported as a display. On true
  // the advert also counts as an interstitial, and the wrapper's time and shown flag are set as if
  // one had run.
  if (controller->AdDisplayedAndGetIfSaveAsAds()) {
    AdsWrapper* wrapper = AdsWrapper::Instance();
    wrapper->SetLastShowTime(Now());
    wrapper->SetVideoWasShown(true);
  }
  return true;
}

void GralAdsPlayer::ShowRegularInterstitial() {
  DUZerer::NonProductionLog("GralAdsPlayer.ShowRegularInterstitial");
  AdsWrapper::Instance()->showAd();
}

// The popup can outlive the scene that showed it (it belongs to the kept
// popup manager): without the player a press still reaches the controller.
void GralAdsPlayer::SubscribeToPopup(InHouseAdPopup* popup) {
  if (!popup) return;
  // The callbacks capture this reference instead of `this`, and fall back on static functions that
  // need no player.
  const engine::Ref<GralAdsPlayer> self(this);
  popup->SetOnOkClickedCustomMethod([self] {
    if (GralAdsPlayer* player = self.Get())
      player->OnInHouseAdClicked();
    else
      ReportClick();
  });
  popup->SetOnCloseClickedAdditionalMethod([self] {
    if (GralAdsPlayer* player = self.Get())
      player->OnInHouseAdClosed();
    else
      ReportClose();
  });
}

void GralAdsPlayer::UnsubscribeFromPopup(InHouseAdPopup* popup) {
  // The popup may be gone by the time a handler runs, in which case its reference yields null.
  if (!popup) return;
  popup->SetOnOkClickedCustomMethod(nullptr);
  popup->SetOnCloseClickedAdditionalMethod(nullptr);
}

void GralAdsPlayer::OnInHouseAdClicked() {
  DUZerer::NonProductionLog("OnInHouseAdClicked");
  // Both callbacks are cleared before the report, so a further press on the same popup does not
  // report again through them.
  UnsubscribeFromPopup(popup_.Get());
  ReportClick();
}

void GralAdsPlayer::OnInHouseAdClosed() {
  DUZerer::NonProductionLog("OnInHouseAdClosed");
  UnsubscribeFromPopup(popup_.Get());
  ReportClose();
}

void GralAdsPlayer::ReportClick() { InHouseAdsController::Instance()->AdClicked(); }

// The close control's extra action replaces the plain close, so it hides the popup too.
void GralAdsPlayer::ReportClose() {
  InHouseAdsController::Instance()->AdClosed(true);
  PopupCreator* popups = PopupCreator::Instance();
  popups->HideGralPopup(popups->PopupMap().InHouseAd());
}

}  // namespace orvane::gralmok
