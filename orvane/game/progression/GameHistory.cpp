/*
 * Keeps the list of played games in start order, bounded in length, and derives rates from it.
 * Adding a game or asking for the latest one sorts first, because both take the front as the
 * oldest and the back as the newest. The document tables at the end describe how a record and the
 * list are stored, with the start time serving as each record's key.
 */
#include "orvane/game/progression/GameHistory.hpp"

#include <algorithm>
#include <cmath>

#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GameHistory);

common::SerializedDateTime GameHistoryEntry::TimeFinished() const {
  // The float is widened before the multiplication and the fraction of a millisecond is cut off: a
  // Duration of 2.5 adds 2500.
  const auto durationMs = static_cast<std::int64_t>(std::trunc(static_cast<double>(Duration) * 1000.0));
  return common::SerializedDateTime(TimeStarted.MillisecondsSince1970() + durationMs, TimeStarted.TimeZone());
}

float GameHistoryEntry::XpPerSecond() const {
  return static_cast<float>(XpReceived) / (Duration <= 0.0f ? 10.0f : Duration);
}

float GameHistoryEntry::KillDeathRatio() const {
  // The extra death avoids a division by zero: 5 kills and 2 deaths give 6 / 3 = 2, and a game
  // with neither gives 1. Negative counts could still bring the sum below 1, hence the floor in
  // the division.
  const int deaths = DeathsByNpc + DeathsByPlayer + 1;
  return static_cast<float>(PlayerKills + 1) / static_cast<float>(deaths < 1 ? 1 : deaths);
}

void GameHistory::SortByStartTime() {
  std::sort(LatestGames.begin(), LatestGames.end(), [](const GameHistoryEntry& a, const GameHistoryEntry& b) {
    return a.DiriziKey() < b.DiriziKey();
  });
}

// The returned reference points into the vector, so a later sort, erase or append can make it
// refer to another record or to none.
GameHistoryEntry& GameHistory::AddGame(GameHistoryEntry entry, int limit) {
  SortByStartTime();
  // With 12 records and a limit of 10, 12 - 10 + 1 = 3 are erased from the front, leaving 9 and
  // room for the new one.
  if (limit >= 1 && EntryCount() >= limit)
    LatestGames.erase(LatestGames.begin(), LatestGames.begin() + (EntryCount() - limit + 1));
  return LatestGames.emplace_back(std::move(entry));
}

GameHistoryEntry* GameHistory::LatestGame() {
  SortByStartTime();
  return LatestGames.empty() ? nullptr : &LatestGames.back();
}

float GameHistory::AverageXpPerSecond(bool sortFirst) {
  if (sortFirst) SortByStartTime();
  double xp = 0.0;
  double seconds = 0.0;
  // Starts at 1 to skip the front record, which is the oldest only if the list is sorted. Records
  // of 100 XP in 50 s, 60 in 30 s and 90 in 20 s give 150 / 50 = 3, a ratio of sums and not a mean
  // of the single rates.
  for (std::size_t i = 1; i < LatestGames.size(); ++i) {
    xp += LatestGames[i].XpReceived;
    seconds += LatestGames[i].Duration;
  }
  return static_cast<float>(xp / (seconds <= 0.0 ? 1.0 : seconds));
}

const common::DocumentFields<GameHistoryEntry>& GameHistoryEntry::Document() {
  using E = GameHistoryEntry;
  // DiriziKey is written out, but its setter does nothing: the key is computed from TimeStarted,
  // so a value read for it is dropped.
  static const auto fields =
      common::DocumentFields<E>()
          .Long("DiriziKey", &E::DiriziKey, [](E&, std::int64_t) {})
          .ReadOnly("DiriziKey()")
          .Record("TimeStarted", &E::TimeStarted, common::SerializedDateTime::Document())
          .Float("Duration", &E::Duration)
          .Integer("Mode_Parsable", &E::Mode_Parsable, &E::SetMode_Parsable)
          .Via("Mode_Parsable()", "SetMode_Parsable")
          .String("MapName", &E::MapName)
          .Integer("Quality", &E::Quality)
          .Integer("MaxPlayersCount", &E::MaxPlayersCount)
          .Float("AvgPlayersCount", &E::AvgPlayersCount)
          .Integer("PlayersWhenLeft", &E::PlayersWhenLeft)
          .Integer("PlayerKills", &E::PlayerKills)
          .Integer("NpcKills", &E::NpcKills)
          .Integer("DeathsByNpc", &E::DeathsByNpc)
          .Integer("DeathsByPlayer", &E::DeathsByPlayer)
          .Float("AvgPlayerLevel", &E::AvgPlayerLevel)
          .Boolean("HasLevelledUp", &E::HasLevelledUp)
          .Integer("XpReceived", &E::XpReceived)
          .Integer("PointsReceived", &E::PointsReceived)
          .Integer("GemsReceived", &E::GemsReceived)
          .Integer("ReasonQuit_Parsable", &E::ReasonQuit_Parsable, &E::SetReasonQuit_Parsable)
          .Via("ReasonQuit_Parsable()", "SetReasonQuit_Parsable")
          .Float("AvgFPS", &E::AvgFPS)
          .Float("AvgPing", &E::AvgPing)
          .Float("EndingQuality", &E::EndingQuality)
          .Boolean("CrappyEnding", &E::CrappyEnding)
          .Float("AloneTimeAtTheEnd", &E::AloneTimeAtTheEnd);
  return fields;
}

const common::DocumentFields<GameHistory>& GameHistory::Document() {
  static const auto fields = common::DocumentFields<GameHistory>().KeyedList(
      "LatestGames", &GameHistory::LatestGames,
      common::DocumentKey<GameHistoryEntry>().Number({"DiriziKey"}, &GameHistoryEntry::DiriziKey),
      GameHistoryEntry::Document());
  return fields;
}

}  // namespace orvane::gralmok
