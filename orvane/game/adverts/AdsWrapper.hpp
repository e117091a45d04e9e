#pragma once
#include "engine/core/Routine.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/adverts/AdNetwork.hpp"
#include "orvane/game/adverts/AdsConfig.hpp"
#include "orvane/game/adverts/DisabledAdNetworkDevices.hpp"

namespace orvane::gralmok {

// Between the game and the two interstitial networks: initialises the ones
// the configuration switches on, decides whether an interstitial may show
// now, picks the network and keeps an AdMob interstitial loaded ahead. Made
// and initialised by the advert scheduling; lives for the run. Times are
// seconds of the application clock (the world's real time since start-up).
class AdsWrapper : public common::SingletonBehaviour<AdsWrapper> {
 public:
  // Once, right after the wrapper is made.
  void init();

  bool GetAdmobEnabled();
  bool GetVireoAdsEnabled();
  // Adverts on, the time rules met and a network ready.
  bool CanShowAd();
  bool IsAdReadyToShow();
  void showAd();
  void showActualAd();
  AdNetwork ChooseNetwork();
  void ActualShowAdmobAd();
  void ActualShowVireoAd();
  void LoadAdmobInterstitial();
  // Requests the next AdMob interstitial 20 seconds later; started and
  // stopped by its name.
  engine::Routine loadAdAfterShow();

  void HandleInterstitialLoaded();
  void HandleInterstitialLoadFailed();
  void HandleInterstitialClosed();

  // An in-house advert that counts as an advert sets these two.
  double LastShowTime() const { return lastShowTime; }
  void SetLastShowTime(double time) { lastShowTime = lastShowTimeReadOnly = time; }
  bool VideoWasShown() const { return videoWasShown; }
  void SetVideoWasShown(bool shown) { videoWasShown = shown; }

  // Taken from the data holder on first use and kept.
  AdsConfig& GetAdsConfig();
  DisabledAdNetworkDevices& DisabledDevicesConfig();

  double lastShowTimeReadOnly = 0;
  double lastShowTime = 0;
  bool videoWasShown = false;
  AdNetwork lastNetwork = AdNetwork::None;
  bool admobInterstitialLoaded = false;

  static constexpr float kReloadDelay = 20.0f;

 private:
  double Now() const;
  void RestartReload();

  AdsConfig* config_ = nullptr;
  DisabledAdNetworkDevices* devices_ = nullptr;
  AdsConfig fallbackConfig_;
  DisabledAdNetworkDevices fallbackDevices_;
};

}  // namespace orvane::gralmok
