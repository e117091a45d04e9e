/*
 * Keeps the room's teams and the members of each, derived from the participants' team property.
 * Initialize decides which teams exist, and UpdateTeams refills their lists from the room and ends
 * with TeamsChanged. The lists hold plain pointers to players that the room's own list owns, so
 * they must not outlive those players.
 */
#include "orvane/game/teams/TeamManager.hpp"

#include "log/Log.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamManager);

void TeamManager::Initialize(GameMode mode) {
  // Set before the call of UpdateTeams below, which does nothing without it.
  initialized_ = true;
  teams_.clear();
  if (mode == GameMode::pvp) {
    // The order counts: GetSmallestTeam walks this table and settles a tie for the earlier team,
    // here red.
    teams_.push_back({Team::red, {}});
    teams_.push_back({Team::blue, {}});
  } else if (mode == GameMode::coop) {
    teams_.push_back({Team::red, {}});
  }
  UpdateTeams();
}

TeamManager::Members* TeamManager::FindMembers(Team team) {
  for (auto& [key, members] : teams_)
    if (key == team) return &members;
  return nullptr;
}

const TeamManager::Members* TeamManager::MembersOf(Team team) const {
  return const_cast<TeamManager*>(this)->FindMembers(team);
}

void TeamManager::UpdateTeams() {
  // Reports that come before the room's mode is known have no table to fill.
  if (!initialized_) return;
  // Only the member lists are emptied. The teams stay, so an update outside a room leaves each
  // with no members.
  for (auto& entry : teams_) entry.second.clear();
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  if (const rooms::Room* room = client ? client->CurrentRoom() : nullptr) {
    for (const auto& player : room->players) {
      const Team team = network::TeamProperty::GetTeam(player.get());
      if (team == Team::none) continue;
      // A participant on blue in a cooperative room, which has red alone, finds no list and is
      // logged; one without a team was passed over silently above.
      if (Members* members = FindMembers(team))
        members->push_back(player.get());
      else
        logging::Warn("teams", "participant {} is on {}, a team this room has not; left out",
                      player->actorNumber, engine::EnumName(team));
    }
  }
  // Raised after each rebuild, even one that changed nothing, and only once the lists are
  // complete, since listeners read them at once.
  if (!TeamsChanged.Empty()) TeamsChanged.Invoke();
}

void TeamManager::HandlePlayerPropertiesChanged(const rooms::Player&, const rooms::PropertyTable& changed) {
  if (changed.Contains(PropertyKey)) UpdateTeams();
}

void TeamManager::OnEnable() {
  network::NetworkCallbacks* callbacks = network::NetworkCallbacks::Instance();
  callbacks->JoinedRoom.Add(this, &TeamManager::OnJoinedRoom);
  callbacks->PlayerConnected.Add(this, &TeamManager::HandlePlayerConnected);
  callbacks->PlayerDisconnected.Add(this, &TeamManager::HandlePlayerDisconnected);
  callbacks->PlayerPropertiesChanged.Add(this, &TeamManager::HandlePlayerPropertiesChanged);
}

void TeamManager::OnDisable() {
  if (!network::NetworkCallbacks::hasInstance()) return;
  network::NetworkCallbacks* callbacks = network::NetworkCallbacks::Instance();
  callbacks->JoinedRoom.RemoveOwner(this);
  callbacks->PlayerConnected.RemoveOwner(this);
  callbacks->PlayerDisconnected.RemoveOwner(this);
  callbacks->PlayerPropertiesChanged.RemoveOwner(this);
}

}  // namespace orvane::gralmok
