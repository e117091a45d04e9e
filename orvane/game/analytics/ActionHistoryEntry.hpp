#pragma once

namespace orvane::gralmok {

// One scoring event of the game in progress.
struct ActionHistoryEntry {
  enum class HistoryActionType : int {
    KillNPC = 0,
    KillPlayer = 1,
    PointsForNPC = 2,
    PointsForPlayer = 3,
    DeathByNPC = 4,
    DeathByPlayer = 5
  };

  ActionHistoryEntry() = default;
  ActionHistoryEntry(HistoryActionType type, float elapsed, int pointsGained)
      : typeOfAction(type), timeElapsed(elapsed), points(pointsGained) {}

  HistoryActionType typeOfAction = HistoryActionType::KillNPC;
  float timeElapsed = 0.0f;  // game-clock seconds since the start of the game
  int points = 0;            // 0 for deaths
};

}  // namespace orvane::gralmok
