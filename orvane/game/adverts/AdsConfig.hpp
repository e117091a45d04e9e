#pragma once
#include <string>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// When adverts may show and through which networks.
class AdsConfig : public engine::Asset {
 public:
  float MinTimeFromAppLaunch = 0.0f;
  float Threshold = 120.0f;
  bool ShowOnFirstStart = false;
  bool AdsEnabled = true;
  float VireoAdsProbalility = 1.0f;
  std::string VireoAdsAndroidID;
  std::string VireoAdsiOSID;
  float TimeBadConditionsExpire = 3600.0f;
  bool TryToChangeNetworkAfterDisplay = false;
  bool VireoAdsEnabled = false;
  bool AdmobEnabled = false;

  static const common::DocumentFields<AdsConfig>& Document();

  ENGINE_FIELDS(AdsConfig, MinTimeFromAppLaunch, Threshold, ShowOnFirstStart, AdsEnabled, VireoAdsProbalility,
                VireoAdsAndroidID, VireoAdsiOSID, TimeBadConditionsExpire, TryToChangeNetworkAfterDisplay,
                VireoAdsEnabled, AdmobEnabled)
};

}  // namespace orvane::gralmok
