#include "orvane/game/adverts/InHouseAdConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(InHouseAdConfig);

const common::DocumentFields<InHouseAdConfig>& InHouseAdConfig::Document() {
  using C = InHouseAdConfig;
  using common::DocumentKind;
  static const auto fields =
      common::DocumentFields<C>()
          .String("TargetGameName", &C::targetGameName)
          .String("ITunesProviderID", &C::iTunesProviderID)
          .String("ID", &C::iD)
          .Integer("Priority_Parsable", &C::Priority_Parsable, &C::SetPriority_Parsable)
          .Boolean("IsEnabled", &C::isEnabled)
          .List<DocumentKind::String>("SpecificIncludedApps", &C::specificIncludedApps)
          .List<DocumentKind::String>("SpecificExcludedApps", &C::specificExcludedApps)
          .List<DocumentKind::String>("Platforms", &C::platforms)
          .Boolean("AllowMixingInterstitialWithLowerPriority", &C::allowMixingInterstitialWithLowerPriority)
          .Boolean("AllowAggresiveLocation", &C::allowAggresiveLocation)
          .Boolean("ShowFreeUsers", &C::showFreeUsers)
          .Boolean("ShowPaidUsers", &C::showPaidUsers)
          .String("TargetUrlIOS", &C::targetUrlIOS)
          .Boolean("AppendSourceGameToUrlIOS", &C::appendSourceGameToUrlIOS)
          .String("TargetUrlAndroid", &C::targetUrlAndroid)
          .Boolean("AppendSourceGameToUrlAndroid", &C::appendSourceGameToUrlAndroid)
          .Float("TimeFromAppLaunch", &C::timeFromAppLaunch)
          .Float("TimeBetweenDisplays", &C::timeBetweenDisplays)
          .Float("TimeFromRegularInterstitial", &C::timeFromRegularInterstitial)
          .Float("DisplayProbalilityOverRegularAds", &C::displayProbalilityOverRegularAds)
          .Boolean("SaveTimeAsInterstitial", &C::saveTimeAsInterstitial)
          .Integer("MaxDisplayCount", &C::maxDisplayCount)
          .Integer("MaxClickedCountThisAd", &C::maxClickedCountThisAd)
          .Integer("MaxClickedCountThisGame", &C::maxClickedCountThisGame)
          .RecordList("Conditions", &C::conditions, cloud::CloudCondition::Document())
          .List<DocumentKind::String>("PictureFilenames", &C::pictureFilenames);
  return fields;
}

}  // namespace orvane::gralmok
