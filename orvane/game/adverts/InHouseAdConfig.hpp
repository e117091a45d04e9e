#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/cloud/splittests/CloudCondition.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/adverts/InHouseAdPriority.hpp"

namespace orvane::gralmok {

// One in-house advert of the downloaded document: which games and players
// may see it, when, how often, its pictures and where a click leads. Times
// are seconds of the application clock.
struct InHouseAdConfig {
  std::string targetGameName;  // the promoted game; names its picture folder and keys its statistics
  std::string iTunesProviderID;
  std::string iD;  // among the adverts of its target game
  InHouseAdPriority priority = InHouseAdPriority::Medium;
  bool isEnabled = false;                         // cleared at run time once the advert reached a limit
  std::vector<std::string> specificIncludedApps;  // package identifiers; empty admits every game
  std::vector<std::string> specificExcludedApps;
  std::vector<std::string> platforms;  // empty admits every platform
  bool allowMixingInterstitialWithLowerPriority = false;
  bool allowAggresiveLocation = false;
  bool showFreeUsers = false;
  bool showPaidUsers = false;
  std::string targetUrlIOS;
  bool appendSourceGameToUrlIOS = false;
  std::string targetUrlAndroid;
  bool appendSourceGameToUrlAndroid = false;
  float timeFromAppLaunch = 0.0f;
  float timeBetweenDisplays = 0.0f;
  float timeFromRegularInterstitial = 0.0f;
  float displayProbalilityOverRegularAds = 1.0f;
  bool saveTimeAsInterstitial = true;
  int maxDisplayCount = 0;
  int maxClickedCountThisAd = 0;
  int maxClickedCountThisGame = 0;
  std::vector<cloud::CloudCondition> conditions;  // numeric, all must hold
  std::vector<std::string> pictureFilenames;      // shown in turn

  // The priority as its number, unchecked.
  std::int32_t Priority_Parsable() const { return static_cast<std::int32_t>(priority); }
  void SetPriority_Parsable(std::int32_t value) { priority = static_cast<InHouseAdPriority>(value); }

  static const common::DocumentFields<InHouseAdConfig>& Document();

  ENGINE_FIELDS(InHouseAdConfig, targetGameName, iTunesProviderID, iD, priority, isEnabled,
                specificIncludedApps, specificExcludedApps, platforms,
                allowMixingInterstitialWithLowerPriority, allowAggresiveLocation, showFreeUsers,
                showPaidUsers, targetUrlIOS, appendSourceGameToUrlIOS, targetUrlAndroid,
                appendSourceGameToUrlAndroid, timeFromAppLaunch, timeBetweenDisplays,
                timeFromRegularInterstitial, displayProbalilityOverRegularAds, saveTimeAsInterstitial,
                maxDisplayCount, maxClickedCountThisAd, maxClickedCountThisGame, conditions, pictureFilenames)
};

}  // namespace orvane::gralmok
