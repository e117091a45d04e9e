/*
 * Supplies the whole room's player list to the base class, which filters, sorts and displays it.
 * Enabling rebuilds once, so the tab is current before the first event arrives.
 */
#include "orvane/game/ui/ScoreboardCoopTabMediator.hpp"

#include "orvane/game/teams/TeamLeaderController.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ScoreboardCoopTabMediator);
ENGINE_TYPE(ScoreboardCoopTabMediator);

std::vector<const rooms::Player*> ScoreboardCoopTabMediator::GetTabPlayers() {
  std::vector<const rooms::Player*> players;
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  // Without a client or a room the list stays empty. The pointers still belong to the room.
  if (const rooms::Room* room = client ? client->CurrentRoom() : nullptr)
    for (const auto& p : room->players) players.push_back(p.get());
  return players;
}

void ScoreboardCoopTabMediator::OnEnable() {
  RebuildScoreboard();
  SubscribePlayersAndScores();
  TeamLeaderController::Instance()->LeaderChanged.Add(this, &ScoreboardCoopTabMediator::OnLeaderChanged);
}

void ScoreboardCoopTabMediator::OnDisable() {
  UnsubscribePlayersAndScores();
  if (TeamLeaderController::hasInstance()) TeamLeaderController::Instance()->LeaderChanged.RemoveOwner(this);
}

}  // namespace orvane::gralmok
