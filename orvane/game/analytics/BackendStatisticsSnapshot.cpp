/*
 * Builds a fresh map from the player save on each call: the prefixed totals first, then three
 * fixed entries. The prefix keeps the two groups apart, so a counter named "xpLevel" becomes
 * "total_xpLevel" and is not overwritten.
 */
#include "orvane/game/analytics/BackendStatisticsSnapshot.hpp"

#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

std::map<std::string, std::int64_t> BackendStatisticsSnapshot::Build() {
  std::map<std::string, std::int64_t> snapshot;
  PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder();
  // No save gives an empty map, not entries of 0.
  if (!save) return snapshot;
  common::GameplayStatistics& statistics = save->GameStatistics();
  // The "total" lists are created empty when missing, as every reader does.
  for (const common::Statistic& statistic :
       statistics[common::Statistic::TOTAL][common::Statistic::TOTAL].Statistics)
    snapshot.emplace("total_" + statistic.StatName, statistic.StatValue);
  snapshot["xpLevel"] = save->GetPlayerProgress().ExperienceStorage().ExperienceLevel();
  snapshot["IapCount"] = save->PurchaseData().IapCount();
  snapshot["IapValuesSum"] = save->PurchaseData().IapValuesSum();
  return snapshot;
}

}  // namespace orvane::gralmok
