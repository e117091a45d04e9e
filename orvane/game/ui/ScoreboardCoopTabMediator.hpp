#pragma once
#include "orvane/game/config/Team.hpp"
#include "orvane/game/ui/ScoreboardTabMediator.hpp"

namespace orvane::gralmok {

// The cooperative scoreboard tab: every player of the room, rebuilt when a
// player's character comes or goes, a score changes or a team's leader does.
class ScoreboardCoopTabMediator : public ScoreboardTabMediator {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::vector<const rooms::Player*> GetTabPlayers() override;

 private:
  void OnLeaderChanged(Team, common::CharacterCache*) { RebuildScoreboard(); }

  ENGINE_FIELDS_WITH_BASE(ScoreboardCoopTabMediator, ScoreboardTabMediator)
};

}  // namespace orvane::gralmok
