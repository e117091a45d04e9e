#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/currencies/CurrencyStorage.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"
#include "orvane/game/fighting/SkillUsageDataList.hpp"
#include "orvane/game/progression/NetworkSetup.hpp"
#include "orvane/game/progression/PlayerProgressParsableHolder.hpp"

namespace orvane::gralmok {

// The game's player save: currencies, progression entries by player id, the
// region choice and the cast counts, on top of the common save members.
class PlayerSaveHolder : public common::CommonSaveHolder {
 public:
  common::CurrencyStorage& GetCurrencyStorage() { return currencyStorage; }
  PlayerProgressParsableHolder& PlayerProgress_Parsable() { return playerProgress; }
  gralmok::NetworkSetup& GetNetworkSetup() { return networkSetup; }
  SkillUsageDataList& SkillUsageStatistics() { return skillUsageStatistics; }
  // The local player's ("default") entry, created when missing.
  gralmok::PlayerProgress& GetPlayerProgress() { return playerProgress.DefaultProgress().progress; }
  void SetPlayerProgress(const gralmok::PlayerProgress& p) { playerProgress.DefaultProgress().progress = p; }
  PlayerSetup& GetPlayerSetup() { return playerProgress.DefaultProgress().setup; }
  void SetPlayerSetup(const PlayerSetup& s) { playerProgress.DefaultProgress().setup = s; }

  common::CurrencyStorage currencyStorage;
  PlayerProgressParsableHolder playerProgress;
  gralmok::NetworkSetup networkSetup;
  SkillUsageDataList skillUsageStatistics;

  ENGINE_FIELDS_WITH_BASE(PlayerSaveHolder, common::CommonSaveHolder, currencyStorage, playerProgress,
                          networkSetup, skillUsageStatistics)
};

}  // namespace orvane::gralmok
