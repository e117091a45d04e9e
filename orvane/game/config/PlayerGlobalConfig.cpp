#include "orvane/game/config/PlayerGlobalConfig.hpp"

#include <algorithm>

namespace orvane::gralmok {

const std::vector<std::int32_t>& PlayerGlobalConfig::ExpRequiredForLevels() {
  // Nearly always sorted already; checking first keeps the read cheap.
  if (!std::is_sorted(expRequiredForLevels.begin(), expRequiredForLevels.end()))
    std::sort(expRequiredForLevels.begin(), expRequiredForLevels.end());
  return expRequiredForLevels;
}

}  // namespace orvane::gralmok
