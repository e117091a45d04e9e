#pragma once
#include "orvane/game/config/Team.hpp"
#include "orvane/game/ui/ScoreboardTabMediator.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// The scoreboard tab of one team's members; refreshed whenever players,
// teams, scores or leaders change.
class ScoreboardPvPTabMediator : public ScoreboardTabMediator {
 public:
  Team team = Team::red;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::vector<const rooms::Player*> GetTabPlayers() override;

 private:
  void OnLeaderChanged(Team, common::CharacterCache*) { RebuildScoreboard(); }

  ENGINE_FIELDS_WITH_BASE(ScoreboardPvPTabMediator, ScoreboardTabMediator, team)
};

}  // namespace orvane::gralmok
