#pragma once
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/game/progression/GameHistoryEntry.hpp"

namespace orvane::gralmok {

// The player's latest games, merged by start time when a save is read.
struct GameHistory {
  std::vector<GameHistoryEntry> LatestGames;

  static const common::DocumentFields<GameHistory>& Document();

  ENGINE_FIELDS(GameHistory, LatestGames)
};

}  // namespace orvane::gralmok
