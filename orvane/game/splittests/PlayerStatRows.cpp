/*
 * Walks the player configurations in list order, finds in each the first stat row of the given
 * name and hands it to the caller's function by reference, so a change lands in the configuration
 * itself.
 */
#include "orvane/game/splittests/PlayerStatRows.hpp"

#include <vector>

#include "log/Log.hpp"
#include "orvane/game/progression/PlayerConfig.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"

namespace orvane::gralmok {
namespace {

// Null stands both for a missing economy table and for a table without the name.
PlayerStatConfig* FindRow(PlayerConfig& config, std::string_view statName) {
  PlayerEconomyConfig* economy = config.GetPlayerEconomyConfig();
  if (economy == nullptr) return nullptr;
  for (PlayerStatConfig& row : economy->StatConfigs())
    if (row.Name() == statName) return &row;
  return nullptr;
}

}  // namespace

bool PlayerStatRows::ForEach(std::string_view statName, std::string_view processor,
                             const std::function<void(PlayerStatConfig&)>& change) {
  std::vector<PlayerConfig>* configs = PlayerDataHolder::PlayerConfigs();
  if (configs == nullptr || configs->empty()) return false;
  for (std::size_t i = 0; i < configs->size(); ++i) {
    PlayerConfig& config = (*configs)[i];
    if (PlayerStatConfig* row = FindRow(config, statName))
      change(*row);
    else
      logging::Warn("cloud", "{}: player configuration '{}' has no '{}' row; left as it is", processor,
                    config.CharacterType(), statName);
  }
  // True says only that there were configurations, even if none had the row.
  return true;
}

}  // namespace orvane::gralmok
