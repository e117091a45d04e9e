#pragma once
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/game/progression/GameHistoryEntry.hpp"

namespace orvane::gralmok {

// The player's latest games, merged by start time when a save is read.
struct GameHistory {
  // Oldest first, by the start in local milliseconds; equal starts keep no
  // defined order.
  void SortByStartTime();
  // Sorts, drops the oldest records until one more fits under `limit` (below
  // 1: no limit) and appends `entry`. Returns the stored record.
  GameHistoryEntry& AddGame(GameHistoryEntry entry, int limit);
  // The newest record after sorting, or null for an empty history.
  GameHistoryEntry* LatestGame();
  int EntryCount() const { return static_cast<int>(LatestGames.size()); }
  // Experience over seconds of every record but the oldest (the one at the
  // front); 0 when there is only that one.
  float AverageXpPerSecond(bool sortFirst);

  std::vector<GameHistoryEntry> LatestGames;

  static const common::DocumentFields<GameHistory>& Document();

  ENGINE_FIELDS(GameHistory, LatestGames)
};

}  // namespace orvane::gralmok
