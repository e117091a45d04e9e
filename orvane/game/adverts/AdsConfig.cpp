/*
 * Ties the advert settings to their names in documents and to the path of their asset.
 */
#include "orvane/game/adverts/AdsConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(AdsConfig);

const common::DocumentFields<AdsConfig>& AdsConfig::Document() {
  using C = AdsConfig;
  // Each text is the key looked up in a document and must match it letter for letter, including
  // the spelling VireoAdsProbalility. Renaming only the C++ field is harmless to documents;
  // changing the text is not. The table is built on the first call and shared.
  static const auto fields =
      common::DocumentFields<C>()
          .Float("MinTimeFromAppLaunch", &C::MinTimeFromAppLaunch)
          .Float("Threshold", &C::Threshold)
          .Boolean("ShowOnFirstStart", &C::ShowOnFirstStart)
          .Boolean("AdsEnabled", &C::AdsEnabled)
          .Float("VireoAdsProbalility", &C::VireoAdsProbalility)
          .String("VireoAdsAndroidID", &C::VireoAdsAndroidID)
          .String("VireoAdsiOSID", &C::VireoAdsiOSID)
          .Float("TimeBadConditionsExpire", &C::TimeBadConditionsExpire)
          .Boolean("TryToChangeNetworkAfterDisplay", &C::TryToChangeNetworkAfterDisplay)
          .Boolean("VireoAdsEnabled", &C::VireoAdsEnabled)
          .Boolean("AdmobEnabled", &C::AdmobEnabled);
  return fields;
}

ORV_DOCUMENT_CONFIG(AdsConfig, "Assets/CustomGameData/Resources/Configs/AdsConfig");

}  // namespace orvane::gralmok
