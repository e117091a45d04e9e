#pragma once
#include <string_view>

#include "orvane/game/config/GameMode.hpp"

namespace orvane::gralmok {

// The room mode and the map being played, for the statistics counters.
class GameContext {
 public:
  static GameMode CurrentMode();
  // "none", "coop" or "pvp".
  static std::string_view CurrentModeName();
  // The active scene's name; valid until the scenes change.
  static std::string_view CurrentMapName();
};

}  // namespace orvane::gralmok
