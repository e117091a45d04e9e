#include "orvane/game/progression/GameHistory.hpp"

#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

const common::DocumentFields<GameHistoryEntry>& GameHistoryEntry::Document() {
  using E = GameHistoryEntry;
  static const auto fields =
      common::DocumentFields<E>()
          .Long("DiriziKey", &E::DiriziKey, [](E&, std::int64_t) {})
          .Record("TimeStarted", &E::TimeStarted, common::SerializedDateTime::Document())
          .Float("Duration", &E::Duration)
          .Integer("Mode_Parsable", &E::Mode_Parsable, &E::SetMode_Parsable)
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
