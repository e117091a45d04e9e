/*
 * Assigns teams on the master client and refreshes relation layers on every client. The choice is
 * written only as the participant's team property, and sizes are counted from TeamManager's
 * tables, so nothing is stored here. Each TeamsChanged then leads to RefreshRelations.
 */
#include "orvane/game/teams/TeamController.hpp"

#include <climits>

#include "orvane/common/core/Seam.hpp"
#include "orvane/game/teams/CharacterRelation.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkConfig.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamController);

void TeamController::AssignTeam(const rooms::Player* player) {
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!player || !client || !client->IsMasterClient()) return;
  if (TeamManager::Instance()->Teams().empty()) return;
  const Team current = network::TeamProperty::GetTeam(player);
  // The current team must also exist in this room, so a participant carrying blue where only red
  // is played gets a new one. With 8 places and 2 teams the capacity is 4: a team of 4 is kept,
  // one of 5 is not.
  if (current != Team::none && TeamManager::Instance()->MembersOf(current) &&
      GetTeamSize(current) <= GetTeamCapacity())
    return;
  network::TeamProperty::SetTeam(player, GetSmallestTeam());
}

int TeamController::GetTeamSize(Team team) const {
  const TeamManager::Members* members = TeamManager::Instance()->MembersOf(team);
  return members ? static_cast<int>(members->size()) : 0;
}

int TeamController::GetTeamCapacity() const {
  const auto teams = static_cast<int>(TeamManager::Instance()->Teams().size());
  // Whole division drops the remainder, so 9 places for 2 teams give 4.
  return teams > 0 ? network::NetworkConfig::Instance()->maxPlayersPerRoom / teams : 0;
}

Team TeamController::GetSmallestTeam() const {
  Team smallest = Team::red;
  std::size_t best = INT_MAX;
  for (const auto& [team, members] : TeamManager::Instance()->Teams()) {
    // Passing over equal sizes keeps the earlier team: red 2 and blue 2 give red, red 3 and blue 2
    // give blue.
    if (team == Team::none || members.size() >= best) continue;
    smallest = team;
    best = members.size();
  }
  return smallest;
}

void TeamController::RefreshRelations() {
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  const rooms::Room* room = client ? client->CurrentRoom() : nullptr;
  if (!room) return;
  for (const auto& player : room->players)
    if (common::CharacterCache* character =
            network::CharacterIdLookup::FindByActorNumber(player->actorNumber))
      CharacterRelation::ApplyRelationLayer(character);
}

void TeamController::OnEnable() {
  TeamManager::Instance()->TeamsChanged.Add(this, &TeamController::OnTeamsChanged);
  network::NetworkCallbacks::Instance()->PlayerConnected.Add(this, &TeamController::HandlePlayerConnected);
}

void TeamController::OnStart() {
  network::IGameModeSource* modes = common::Seam<network::IGameModeSource>::Current();
  // Has to come before AssignTeam, which stops while there are no teams. Without a mode source the
  // mode is none, which builds no teams, so nobody is assigned.
  TeamManager::Instance()->Initialize(modes ? modes->CurrentGameMode() : GameMode::none);
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  AssignTeam(client ? client->LocalPlayer() : nullptr);
}

void TeamController::OnDisable() {
  if (TeamManager::hasInstance()) TeamManager::Instance()->TeamsChanged.RemoveOwner(this);
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->PlayerConnected.RemoveOwner(this);
}

}  // namespace orvane::gralmok
