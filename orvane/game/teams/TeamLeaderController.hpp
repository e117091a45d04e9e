#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/Team.hpp"
#include "rooms/PropertyTable.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// Each team's leader, its best scorer. The master client elects and writes
// them as room properties ("TeamLeader" + the team's name, the participant's
// actor number, -1 for an empty team), each write checked against the value
// it last read so a stale master cannot overwrite a newer leader. Every phone
// learns the leaders only from the room.
class TeamLeaderController : public common::SingletonBehaviour<TeamLeaderController> {
 public:
  static constexpr std::string_view LeaderPropertyPrefix = "TeamLeader";

  TeamLeaderController() = default;
  TeamLeaderController(const TeamLeaderController& o) : SingletonBehaviour(o) {}
  TeamLeaderController& operator=(const TeamLeaderController&) { return *this; }

  // -1 for none and for a team without a leader.
  int GetLeaderID(Team team) const;
  // The leader's player character, or null.
  common::CharacterCache* GetLeader(Team team) const;
  // Whether the character is a player character of its team's leader; for
  // per-frame checks, as it asks the character alone instead of searching
  // every player.
  bool IsLeader(common::CharacterCache* character, Team team) const;
  static std::string GetLeaderPropertyKey(Team team);

  void ElectLeaders();
  void ReadLeaders();

  // The team, and its new leader's character (null when it has none here).
  engine::Callbacks<Team, common::CharacterCache*> LeaderChanged;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void PublishLeader(Team team, int playerId);
  void ReadLeader(Team team);
  void OnTeamsChanged() { ElectLeaders(); }
  void OnScoresChanged() { ElectLeaders(); }
  void HandleRoomPropertiesChanged(const rooms::PropertyTable& changed);

  std::array<int, 3> leaderIds_{-1, -1, -1};  // by team number; none stays -1
};

}  // namespace orvane::gralmok
