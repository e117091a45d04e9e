#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/GameMode.hpp"
#include "orvane/game/config/Team.hpp"
#include "rooms/Player.hpp"
#include "rooms/PropertyTable.hpp"

namespace orvane::gralmok {

// Which participant is on which team, rebuilt on every phone from the
// participants' "T" whenever it may have changed. The master client alone
// writes "T" (TeamController); everyone else only reads.
class TeamManager : public common::SingletonBehaviour<TeamManager> {
 public:
  static constexpr std::string_view PropertyKey = "T";

  // A team and its members in the room's participant order.
  using Members = std::vector<const rooms::Player*>;
  using Table = std::vector<std::pair<Team, Members>>;

  TeamManager() = default;
  TeamManager(const TeamManager& o) : SingletonBehaviour(o) {}
  TeamManager& operator=(const TeamManager&) { return *this; }

  // The teams of the mode, in the order of their numbers; none has no list.
  void Initialize(GameMode mode);
  // Refills every list from "T" and raises TeamsChanged, also when nothing
  // changed; nothing before the first Initialize. A participant naming a
  // team this room has not is left out.
  void UpdateTeams();

  const Table& Teams() const { return teams_; }
  // The team's list, or null when the room has no such team.
  const Members* MembersOf(Team team) const;

  engine::Callbacks<> TeamsChanged;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnJoinedRoom() { UpdateTeams(); }
  void HandlePlayerConnected(const rooms::Player&) { UpdateTeams(); }
  void HandlePlayerDisconnected(const rooms::Player&) { UpdateTeams(); }
  void HandlePlayerPropertiesChanged(const rooms::Player& player, const rooms::PropertyTable& changed);

  Members* FindMembers(Team team);

  Table teams_;
  bool initialized_ = false;
};

}  // namespace orvane::gralmok
