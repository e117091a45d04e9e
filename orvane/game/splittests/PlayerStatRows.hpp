#pragma once
#include <functional>
#include <string_view>

#include "orvane/game/progression/PlayerStatConfig.hpp"

namespace orvane::gralmok {

// The stat rows of every player character type, as the speed and life split
// tests retune them.
struct PlayerStatRows {
  // Calls `change` with the row of that name of every player configuration,
  // in the list's order. A configuration without the row (or without a stat
  // table) is skipped with a warning naming `processor`. False when there is
  // no player configuration at all.
  static bool ForEach(std::string_view statName, std::string_view processor,
                      const std::function<void(PlayerStatConfig&)>& change);
};

}  // namespace orvane::gralmok
