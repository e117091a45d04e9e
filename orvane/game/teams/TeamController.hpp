#pragma once
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/Team.hpp"
#include "rooms/Player.hpp"

namespace orvane::gralmok {

// Hands out teams on the master client: the local participant on the first
// frame, every later arrival when it enters. Participants already in the room
// are never moved. After every rebuild of the teams it puts each player
// character on the layer of its relation to the local player.
class TeamController : public common::SingletonBehaviour<TeamController> {
 public:
  // Keeps a participant's team while it is at most full, else writes the
  // smallest team. Only the master client writes; a room without teams
  // hands out none.
  void AssignTeam(const rooms::Player* player);
  int GetTeamSize(Team team) const;
  // The room's places shared by its teams; 0 in a room without teams.
  int GetTeamCapacity() const;
  // The team with the fewest members, the earlier on a tie; red when the
  // room has no team.
  Team GetSmallestTeam() const;
  void RefreshRelations();

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void OnTeamsChanged() { RefreshRelations(); }
  void HandlePlayerConnected(const rooms::Player& player) { AssignTeam(&player); }
};

}  // namespace orvane::gralmok
