#include "orvane/game/ui/ScoreboardCoopTabMediator.hpp"

#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ScoreboardCoopTabMediator);

std::vector<const rooms::Player*> ScoreboardCoopTabMediator::GetPlayers() {
  std::vector<const rooms::Player*> players;
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  if (const rooms::Room* room = client ? client->CurrentRoom() : nullptr)
    for (const auto& p : room->players) players.push_back(p.get());
  return players;
}

void ScoreboardCoopTabMediator::OnEnable() {
  Refresh();
  SubscribePlayersAndScores();
}

void ScoreboardCoopTabMediator::OnDisable() { UnsubscribePlayersAndScores(); }

}  // namespace orvane::gralmok
