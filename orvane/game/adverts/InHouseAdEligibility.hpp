#pragma once
#include <string_view>

#include "orvane/game/adverts/InHouseAdConfig.hpp"

namespace orvane::cloud {
class CloudConditionChecker;
}

namespace orvane::gralmok {

// Whether an in-house advert may show in this game and to this player. No
// state; neither test changes anything.
class InHouseAdEligibility {
 public:
  // Enabled, admitted by the included and excluded package identifiers
  // (compared with `gameId`, the application's identifier) and by the
  // platform list; exact comparisons.
  static bool IsAdEnabledForThisGame(const InHouseAdConfig& ad, std::string_view gameId);
  // Admitted for a free or a paying player by the purchase count, then every
  // condition holds. An advert with conditions and no checker fails, logged.
  static bool IsAdEnabledForThisPlayer(const InHouseAdConfig& ad, cloud::CloudConditionChecker* checker);
};

}  // namespace orvane::gralmok
