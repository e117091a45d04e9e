/*
 * Maps the keys of one advert record to the members of InHouseAdConfig. GlobalInHouseAdConfig
 * passes this table to its "InHouseAds" list, and this table nests the one of CloudCondition for
 * "Conditions" in the same way. Since the parser reads and writes through the same tables, a
 * changed key alters both the documents it accepts and those it exports.
 */
#include "orvane/game/adverts/InHouseAdConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(InHouseAdConfig);

// A new setting needs an entry here besides its place in ENGINE_FIELDS; without one this table
// neither reads nor writes it.
const common::DocumentFields<InHouseAdConfig>& InHouseAdConfig::Document() {
  using C = InHouseAdConfig;
  using common::DocumentKind;
  // Built on the first call and then shared, so the nested table is fetched when needed and not
  // during static initialisation. The quoted keys are the document's format, odd spellings such as
  // "DisplayProbalilityOverRegularAds" included: respelling one stops it matching existing
  // documents. Each Via belongs to the entry just before it, so the two move together. Priority is
  // an enum and therefore goes through an accessor pair that casts to and from an integer, where
  // the other entries point at their member directly.
  static const auto fields =
      common::DocumentFields<C>()
          .String("TargetGameName", &C::targetGameName)
          .Via("targetGameName")
          .String("ITunesProviderID", &C::iTunesProviderID)
          .Via("iTunesProviderID")
          .String("ID", &C::iD)
          .Via("iD")
          .Integer("Priority_Parsable", &C::Priority_Parsable, &C::SetPriority_Parsable)
          .Via("Priority_Parsable()", "SetPriority_Parsable")
          .Boolean("IsEnabled", &C::isEnabled)
          .Via("isEnabled")
          .List<DocumentKind::String>("SpecificIncludedApps", &C::specificIncludedApps)
          .Via("specificIncludedApps")
          .List<DocumentKind::String>("SpecificExcludedApps", &C::specificExcludedApps)
          .Via("specificExcludedApps")
          .List<DocumentKind::String>("Platforms", &C::platforms)
          .Via("platforms")
          .Boolean("AllowMixingInterstitialWithLowerPriority", &C::allowMixingInterstitialWithLowerPriority)
          .Via("allowMixingInterstitialWithLowerPriority")
          .Boolean("AllowAggresiveLocation", &C::allowAggresiveLocation)
          .Via("allowAggresiveLocation")
          .Boolean("ShowFreeUsers", &C::showFreeUsers)
          .Via("showFreeUsers")
          .Boolean("ShowPaidUsers", &C::showPaidUsers)
          .Via("showPaidUsers")
          .String("TargetUrlIOS", &C::targetUrlIOS)
          .Via("targetUrlIOS")
          .Boolean("AppendSourceGameToUrlIOS", &C::appendSourceGameToUrlIOS)
          .Via("appendSourceGameToUrlIOS")
          .String("TargetUrlAndroid", &C::targetUrlAndroid)
          .Via("targetUrlAndroid")
          .Boolean("AppendSourceGameToUrlAndroid", &C::appendSourceGameToUrlAndroid)
          .Via("appendSourceGameToUrlAndroid")
          .Float("TimeFromAppLaunch", &C::timeFromAppLaunch)
          .Via("timeFromAppLaunch")
          .Float("TimeBetweenDisplays", &C::timeBetweenDisplays)
          .Via("timeBetweenDisplays")
          .Float("TimeFromRegularInterstitial", &C::timeFromRegularInterstitial)
          .Via("timeFromRegularInterstitial")
          .Float("DisplayProbalilityOverRegularAds", &C::displayProbalilityOverRegularAds)
          .Via("displayProbalilityOverRegularAds")
          .Boolean("SaveTimeAsInterstitial", &C::saveTimeAsInterstitial)
          .Via("saveTimeAsInterstitial")
          .Integer("MaxDisplayCount", &C::maxDisplayCount)
          .Via("maxDisplayCount")
          .Integer("MaxClickedCountThisAd", &C::maxClickedCountThisAd)
          .Via("maxClickedCountThisAd")
          .Integer("MaxClickedCountThisGame", &C::maxClickedCountThisGame)
          .Via("maxClickedCountThisGame")
          .RecordList("Conditions", &C::conditions, cloud::CloudCondition::Document())
          .Via("conditions")
          .List<DocumentKind::String>("PictureFilenames", &C::pictureFilenames)
          .Via("pictureFilenames");
  return fields;
}

}  // namespace orvane::gralmok
