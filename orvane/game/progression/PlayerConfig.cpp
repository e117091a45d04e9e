/*
 * Resolves a character's stat table and searches its rows. Its own table is checked on each call
 * and wins; the shared one is remembered once found, while a failed lookup is tried again next
 * time.
 */
#include "orvane/game/progression/PlayerConfig.hpp"

#include "orvane/common/services/CommonDataHolder.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerConfig);

PlayerEconomyConfig* PlayerConfig::GetPlayerEconomyConfig() {
  if (PlayerEconomyConfig* own = playerEconomyConfig.Get()) return own;
  if (!shared_)
    if (common::CommonDataHolder* holder = common::CommonDataHolder::Instance())
      shared_ = holder->GetConfig<PlayerEconomyConfig>();
  return shared_;
}

const std::vector<PlayerStatConfig>& PlayerConfig::StatConfigs() {
  // Static, so the returned reference outlives the call.
  static const std::vector<PlayerStatConfig> kNone;
  PlayerEconomyConfig* economy = GetPlayerEconomyConfig();
  return economy ? economy->statConfigs : kNone;
}

const PlayerStatConfig* PlayerConfig::FindStatConfig(std::string_view statName) {
  for (const PlayerStatConfig& row : StatConfigs())
    if (row.name == statName) return &row;
  return nullptr;
}

}  // namespace orvane::gralmok
