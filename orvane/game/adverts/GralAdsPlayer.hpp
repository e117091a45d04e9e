#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

class InHouseAdPopup;
class RaterDisplayController;

// Decides, once each time a scene that carries it comes up, whether an
// advert shows and which: one of the game's own in-house adverts in a
// popup, or a network interstitial through the advert wrapper. It owns the
// game-side rules: never while a purchase runs, not to a paying player, not
// where the rating prompt has the scene, not before a first game unless the
// configuration allows it, and no interstitial soon after a game that ended
// by an error. Times are seconds of the application clock.
class GralAdsPlayer : public engine::Component {
 public:
  void TryToShowAd();
  engine::Routine TryToShowAdWithDelay();
  void showAd();
  // True when a popup was opened.
  bool ShowInHouseAd();
  void ShowRegularInterstitial();
  bool CanShowRegularAd();
  void OnInHousAdsConfigLoadedAndParsed();
  void OnCloudResumed();
  void OnCloudResumeFailed();
  void OnInHouseAdClicked();
  void OnInHouseAdClosed();
  void SubscribeToPopup(InHouseAdPopup* popup);
  void UnsubscribeFromPopup(InHouseAdPopup* popup);

  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  // Scene settings.
  bool inHouseAdsEnabled = true;
  bool onlyAggresiveInhouseAds = false;
  bool waitForInHouseAdsConfigToShowAd = false;
  bool tryOnStart = true;
  float startDelay = 0.0f;

  bool isWaitingForInHouseAdConfig = false;
  bool isWillingToShowRater = false;
  double startTime = 0;

  ENGINE_FIELDS(GralAdsPlayer, inHouseAdsEnabled, onlyAggresiveInhouseAds, waitForInHouseAdsConfigToShowAd,
                tryOnStart, startDelay)

 private:
  double Now() const;
  bool WaitsForConfig() const { return inHouseAdsEnabled && waitForInHouseAdsConfigToShowAd; }
  RaterDisplayController* RaterDisplay();
  // True, and the attempt handed to the resume notifications, while the
  // cloud connection is being resumed.
  bool PostponeWhileResuming();
  void UnsubscribeFromResume();
  // A game that ended by an error, recently: no interstitial yet.
  bool BadConditionsRefuse();
  static void ReportClick();
  static void ReportClose();

  engine::Ref<RaterDisplayController> raterDisplay_;
  bool raterLooked_ = false;
  engine::Ref<InHouseAdPopup> popup_;
  engine::CallbackId configLoadedId_ = 0;
  engine::CallbackId resumedId_ = 0;
  engine::CallbackId resumeFailedId_ = 0;
};

}  // namespace orvane::gralmok
