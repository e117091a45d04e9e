/*
 * Runs interstitials over two networks: init sets them up, showAd checks the rules, ChooseNetwork
 * picks one, and the matching show method records the time and the network used. AdMob needs its
 * advert requested ahead, so its events keep admobInterstitialLoaded current and drive a delayed
 * reload; Vireo is simply asked whether it is ready. The last show time and videoWasShown together
 * decide which waiting time applies to the next advert.
 */
#include "orvane/game/adverts/AdsWrapper.hpp"

#include "ads/AdmobManager.hpp"
#include "ads/VireoAds.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Application.hpp"
#include "orvane/common/core/DUZerer.hpp"
#include "orvane/game/adverts/HeldConfig.hpp"

namespace orvane::gralmok {

using common::DUZerer;

double AdsWrapper::Now() const { return GetWorld().GetTime().realtimeSinceStartup; }

AdsConfig& AdsWrapper::GetAdsConfig() { return HeldConfig(config_, fallbackConfig_); }

DisabledAdNetworkDevices& AdsWrapper::DisabledDevicesConfig() {
  return HeldConfig(devices_, fallbackDevices_);
}

void AdsWrapper::init() {
  DUZerer::NonProductionLog("AdsWrapper init called");
  // The show times and the pending reload must survive a change of scene.
  GetObject().KeepAcrossSceneLoads();
  if (GetAdsConfig().AdsEnabled) {
    DUZerer::NonProductionLog("AdsWrapper init called inner");
    if (GetAdmobEnabled()) {
      DUZerer::NonProductionLog("AdsWrapper init called admob");
      ads::AdmobManager& admob = ads::AdmobManager::Get();
      admob.Initialize(engine::Application::Current().identifier);
      // The network outlives no world, but it may outlive this wrapper.
      const engine::Ref<AdsWrapper> self(this);
      admob.Events().loaded = [self] {
        if (AdsWrapper* wrapper = self.Get()) wrapper->HandleInterstitialLoaded();
      };
      admob.Events().loadFailed = [self](const std::string&) {
        if (AdsWrapper* wrapper = self.Get()) wrapper->HandleInterstitialLoadFailed();
      };
      admob.Events().closed = [self] {
        if (AdsWrapper* wrapper = self.Get()) wrapper->HandleInterstitialClosed();
      };
    }
    if (GetVireoAdsEnabled()) {
      DUZerer::NonProductionLog("AdsWrapper init called vireo ads");
      ads::VireoAds::Get().Initialize(GetAdsConfig().VireoAdsAndroidID);
    }
    // Comes after the event handlers are set, so that the answer to this first request reaches
    // them.
    LoadAdmobInterstitial();
  }
  // Zero is start-up on this clock, so MinTimeFromAppLaunch is measured from the launch and not
  // from this call.
  SetLastShowTime(0);
}

bool AdsWrapper::GetAdmobEnabled() {
  // Worked out on each call, so switching AdMob off in the configuration also stops later loads
  // and keeps it from being chosen.
  return GetAdsConfig().AdmobEnabled && !DisabledDevicesConfig().IsNetworkDisabled(AdNetwork::Admob);
}

bool AdsWrapper::GetVireoAdsEnabled() {
  return GetAdsConfig().VireoAdsEnabled && !DisabledDevicesConfig().IsNetworkDisabled(AdNetwork::VireoAds);
}

bool AdsWrapper::CanShowAd() {
  DUZerer::NonProductionLog("AdsWrapper.try show ad");
  const AdsConfig& config = GetAdsConfig();
  if (!config.AdsEnabled) return false;
  const double elapsed = Now() - lastShowTime;
  // Before the first advert the launch delay applies, and its exact end counts as reached.
  // Afterwards the threshold must be exceeded: with 120 and an advert at 300, 420 is still too
  // early.
  const bool timeOk = videoWasShown ? elapsed > config.Threshold : elapsed >= config.MinTimeFromAppLaunch;
  return timeOk && IsAdReadyToShow();
}

// Asks the Vireo package even when Vireo is switched off: the choice of
// network then finds it not ready.
bool AdsWrapper::IsAdReadyToShow() { return admobInterstitialLoaded || ads::VireoAds::Get().IsAdReady(); }

void AdsWrapper::showAd() {
  if (CanShowAd()) showActualAd();
}

// Does not check the time rules or AdsEnabled; showAd is the entry that does.
void AdsWrapper::showActualAd() {
  DUZerer::NonProductionLog("showActualAd");
  switch (ChooseNetwork()) {
    case AdNetwork::Admob:
      ActualShowAdmobAd();
      break;
    case AdNetwork::VireoAds:
      ActualShowVireoAd();
      break;
    case AdNetwork::None:
      break;
  }
}

AdNetwork AdsWrapper::ChooseNetwork() {
  const bool vireoReady = GetVireoAdsEnabled() && ads::VireoAds::Get().IsAdReady();
  const bool admobReady = GetAdmobEnabled() && admobInterstitialLoaded;
  const AdsConfig& config = GetAdsConfig();
  // A probability of 0.25 prefers Vireo on a draw of 0.2 but not on 0.6. The preference matters
  // only when both networks are ready.
  bool preferVireo = GetWorld().GetRandom().Value() < config.VireoAdsProbalility;
  if (config.TryToChangeNetworkAfterDisplay || videoWasShown)
    preferVireo = preferVireo && lastNetwork != AdNetwork::VireoAds;
  if (vireoReady && admobReady) return preferVireo ? AdNetwork::VireoAds : AdNetwork::Admob;
  if (vireoReady) return AdNetwork::VireoAds;
  if (admobReady) return AdNetwork::Admob;
  return AdNetwork::None;
}

void AdsWrapper::ActualShowAdmobAd() {
  DUZerer::NonProductionLog("AdsWrapper.ActualShowAdmobAd");
  if (!admobInterstitialLoaded) return;
  lastNetwork = AdNetwork::Admob;
  ads::AdmobManager::Get().ShowInterstitial();
  videoWasShown = true;
  SetLastShowTime(Now());
  // The loaded interstitial is used up, so nothing may show from AdMob until the next loaded
  // event.
  admobInterstitialLoaded = false;
  StartRoutine("loadAdAfterShow");
}

void AdsWrapper::ActualShowVireoAd() {
  DUZerer::NonProductionLog("AdsWrapper.ActualShowVireoAd");
  // Readiness is not checked here; ChooseNetwork has done so.
  ads::VireoAds::Get().ShowAd();
  lastNetwork = AdNetwork::VireoAds;
  videoWasShown = true;
  SetLastShowTime(Now());
}

void AdsWrapper::LoadAdmobInterstitial() {
  if (GetAdmobEnabled()) ads::AdmobManager::Get().LoadInterstitial();
}

engine::Routine AdsWrapper::loadAdAfterShow() {
  // Waits in real time, and AdMob's switch is looked at only after the wait, in
  // LoadAdmobInterstitial.
  co_await engine::WaitSecondsRealtime{kReloadDelay};
  LoadAdmobInterstitial();
}

void AdsWrapper::RestartReload() {
  // Stopping first leaves one pending request and starts the 20 seconds afresh.
  StopRoutine("loadAdAfterShow");
  StartRoutine("loadAdAfterShow");
}

void AdsWrapper::HandleInterstitialLoaded() {
  DUZerer::NonProductionLog("AdsWrapper.Interstitial ad content ready");
  admobInterstitialLoaded = true;
  // An advert is in hand, so a reload still waiting would be a needless request.
  StopRoutine("loadAdAfterShow");
}

void AdsWrapper::HandleInterstitialLoadFailed() {
  DUZerer::NonProductionLog("AdsWrapper.Interstitial is failed to load");
  admobInterstitialLoaded = false;
  // Asks again at once; the delayed request behind it is dropped if a loaded event arrives first.
  LoadAdmobInterstitial();
  RestartReload();
}

void AdsWrapper::HandleInterstitialClosed() {
  DUZerer::NonProductionLog("AdsWrapper.Interstitial Ad was closed");
  admobInterstitialLoaded = false;
  RestartReload();
}

ENGINE_COMPONENT(AdsWrapper);
// StartRoutine and StopRoutine find the routine by this name, so a rename must change their
// strings too.
ENGINE_METHOD(AdsWrapper, loadAdAfterShow);

}  // namespace orvane::gralmok
