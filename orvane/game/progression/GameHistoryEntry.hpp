#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"
#include "orvane/game/config/GameMode.hpp"
#include "orvane/game/config/QuitReason.hpp"

namespace orvane::gralmok {

// One game of the player's history: the game in progress while it runs
// (the recorder updates the stored record itself), then a finished one.
struct GameHistoryEntry {
  // The entry's key: when it started, in local milliseconds. Whole 64-bit
  // milliseconds, so two games started a moment apart keep two keys.
  std::int64_t DiriziKey() const { return TimeStarted.LocalMillisecondsSince1970(); }
  int Mode_Parsable() const { return static_cast<int>(Mode); }
  void SetMode_Parsable(int mode) { Mode = static_cast<GameMode>(mode); }
  int ReasonQuit_Parsable() const { return static_cast<int>(ReasonQuit); }
  void SetReasonQuit_Parsable(int reason) { ReasonQuit = static_cast<QuitReason>(reason); }

  // The start plus the duration (whole milliseconds), in the start's time zone.
  common::SerializedDateTime TimeFinished() const;
  common::SerializedDateTime TimeCompleted() const { return TimeFinished(); }
  // Experience per second of play; a game without duration divides by 10.
  float XpPerSecond() const;
  // (player kills + 1) / (deaths + 1).
  float KillDeathRatio() const;

  common::SerializedDateTime TimeStarted;
  float Duration = 0.0f;
  GameMode Mode = GameMode::none;
  std::string MapName = "GreenHills";
  int Quality = 0;
  int MaxPlayersCount = 1;
  float AvgPlayersCount = 1.0f;
  int PlayersWhenLeft = 1;
  int PlayerKills = 0;
  int NpcKills = 0;
  int DeathsByNpc = 0;
  int DeathsByPlayer = 0;
  float AvgPlayerLevel = 0.0f;
  bool HasLevelledUp = false;
  int XpReceived = 0;
  int PointsReceived = 0;
  int GemsReceived = 0;
  QuitReason ReasonQuit = QuitReason::Pause;
  float AvgFPS = 0.0f;
  float AvgPing = 0.0f;
  float EndingQuality = 0.0f;
  bool CrappyEnding = false;
  float AloneTimeAtTheEnd = 0.0f;

  static const common::DocumentFields<GameHistoryEntry>& Document();

  ENGINE_FIELDS(GameHistoryEntry, TimeStarted, Duration, Mode, MapName, Quality, MaxPlayersCount,
                AvgPlayersCount, PlayersWhenLeft, PlayerKills, NpcKills, DeathsByNpc, DeathsByPlayer,
                AvgPlayerLevel, HasLevelledUp, XpReceived, PointsReceived, GemsReceived, ReasonQuit, AvgFPS,
                AvgPing, EndingQuality, CrappyEnding, AloneTimeAtTheEnd)
};

}  // namespace orvane::gralmok
