#pragma once
#include <string>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// When regular interstitials may show and through which networks. Times
// are seconds of the application clock. The global configuration's entry
// and the advert split test change it at run time.
class AdsConfig : public engine::Asset {
 public:
  bool AdsEnabled = true;             // off: no network is initialised and no interstitial allowed
  float MinTimeFromAppLaunch = 0.0f;  // before the first advert of the run
  float Threshold = 120.0f;           // between the last advert and the next
  bool ShowOnFirstStart = false;      // before the player launched a first game
  float VireoAdsProbalility = 1.0f;   // chance of Vireo when both networks are ready
  std::string VireoAdsAndroidID;      // the game's id at the Vireo network
  std::string VireoAdsiOSID;
  float TimeBadConditionsExpire = 3600.0f;      // window of the bad-conditions test
  bool TryToChangeNetworkAfterDisplay = false;  // after a Vireo display, prefer the other network
  bool VireoAdsEnabled = false;
  bool AdmobEnabled = false;

  static const common::DocumentFields<AdsConfig>& Document();

  ENGINE_FIELDS(AdsConfig, MinTimeFromAppLaunch, Threshold, ShowOnFirstStart, AdsEnabled, VireoAdsProbalility,
                VireoAdsAndroidID, VireoAdsiOSID, TimeBadConditionsExpire, TryToChangeNetworkAfterDisplay,
                VireoAdsEnabled, AdmobEnabled)
};

}  // namespace orvane::gralmok
