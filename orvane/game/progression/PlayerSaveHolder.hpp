#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/CurrencyStorage.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"
#include "orvane/game/fighting/SkillUsageDataList.hpp"
#include "orvane/game/progression/GameHistory.hpp"
#include "orvane/game/progression/NetworkSetup.hpp"
#include "orvane/game/progression/PlayerProgressParsableHolder.hpp"
#include "orvane/game/progression/RaterStatistics.hpp"

namespace orvane::gralmok {

// The game's player save: currencies, the region choice, progression entries
// by player id, the cast counts, the latest games and the rating prompt's
// statistics, on top of the common save records.
class PlayerSaveHolder : public common::CommonSaveHolder {
 public:
  common::CurrencyStorage& GetCurrencyStorage() { return currencyStorage; }
  PlayerProgressParsableHolder& PlayerProgress_Parsable() { return playerProgress; }
  gralmok::NetworkSetup& GetNetworkSetup() { return networkSetup; }
  SkillUsageDataList& SkillUsageStatistics() { return skillUsageStatistics; }
  GameHistory& LatestGamesHistory() { return latestGamesHistory; }
  RaterStatistics& RaterStats() { return raterStats; }
  // The local player's ("default") entry, created when missing.
  gralmok::PlayerProgress& GetPlayerProgress() { return playerProgress.DefaultProgress().progress; }
  void SetPlayerProgress(const gralmok::PlayerProgress& p) { playerProgress.DefaultProgress().progress = p; }
  PlayerSetup& GetPlayerSetup() { return playerProgress.DefaultProgress().setup; }
  void SetPlayerSetup(const PlayerSetup& s) { playerProgress.DefaultProgress().setup = s; }

  common::CurrencyStorage currencyStorage;
  PlayerProgressParsableHolder playerProgress;
  gralmok::NetworkSetup networkSetup;
  SkillUsageDataList skillUsageStatistics;
  GameHistory latestGamesHistory;
  RaterStatistics raterStats;

  // The player save document: records 1 to 6 here, then the common ones.
  static const common::DocumentFields<PlayerSaveHolder>& Document();

  ENGINE_FIELDS_WITH_BASE(PlayerSaveHolder, common::CommonSaveHolder, currencyStorage, playerProgress,
                          networkSetup, skillUsageStatistics, latestGamesHistory, raterStats)
};

}  // namespace orvane::gralmok
