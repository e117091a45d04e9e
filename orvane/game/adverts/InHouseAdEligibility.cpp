/*
 * Decides in two separate steps whether an advert may show. The game test looks at the record and
 * the build; the player test looks at the purchase count and the cloud conditions.
 * InHouseAdsController runs the first while it builds the rotation and the second each time it
 * chooses an advert, so a purchase made in between counts at the next choice.
 */
#include "orvane/game/adverts/InHouseAdEligibility.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "log/Log.hpp"
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"
#include "orvane/common/application/VersionUtils.hpp"
#include "orvane/common/core/DUZerer.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"

namespace orvane::gralmok {
namespace {

bool Holds(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Without a save the count is 0, so the player is treated as a free one.
int PurchaseCount() {
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  return save ? save->PurchaseData().IapCount() : 0;
}

}  // namespace

bool InHouseAdEligibility::IsAdEnabledForThisGame(const InHouseAdConfig& ad, std::string_view gameId) {
  common::DUZerer::NonProductionLog("IsAdEnabledForThisGame1");
  if (!ad.isEnabled) return false;
  // An empty inclusion list admits every game. A game named in both lists is refused, as the
  // exclusion is tested on its own afterwards.
  const bool included = ad.specificIncludedApps.empty() || Holds(ad.specificIncludedApps, gameId);
  common::DUZerer::NonProductionLog("IsAdEnabledForThisGame3");
  if (!included) return false;
  if (Holds(ad.specificExcludedApps, gameId)) return false;
  common::DUZerer::NonProductionLog("IsAdEnabledForThisGame3");
  return ad.platforms.empty() || Holds(ad.platforms, common::VersionUtils::PlatformName());
}

bool InHouseAdEligibility::IsAdEnabledForThisPlayer(const InHouseAdConfig& ad,
                                                    cloud::CloudConditionChecker* checker) {
  common::DUZerer::NonProductionLog("IsAdEnabledForThisPlayer1");
  const int purchases = PurchaseCount();
  // With both flags off nobody passes: a count of 0 fails here and a count of 1 fails at the paid
  // test.
  if (!ad.showFreeUsers && purchases <= 0) return false;
  common::DUZerer::NonProductionLog("IsAdEnabledForThisPlayer2");
  if (!ad.showPaidUsers && purchases >= 1) return false;
  common::DUZerer::NonProductionLog("IsAdEnabledForThisPlayer3");
  bool enabled = true;
  if (!ad.conditions.empty()) {
    if (checker) {
      enabled = checker->checkConditions(ad.conditions);
    } else {
      // Without a checker nothing can vouch for the conditions.
      logging::Error("",
                     "In-house advert {} of {} has conditions but the scene has no condition checker; it is "
                     "not shown",
                     ad.iD, ad.targetGameName);
      enabled = false;
    }
  }
  common::DUZerer::NonProductionLog(enabled ? "IsAdEnabledForThisPlayer: True"
                                            : "IsAdEnabledForThisPlayer: False");
  return enabled;
}

}  // namespace orvane::gralmok
