#pragma once
#include "orvane/game/ui/ScoreboardTabMediator.hpp"

namespace orvane::gralmok {

// The cooperative scoreboard tab: every player of the room.
class ScoreboardCoopTabMediator : public ScoreboardTabMediator {
 public:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::vector<const rooms::Player*> GetPlayers() override;

  ENGINE_FIELDS_WITH_BASE(ScoreboardCoopTabMediator, ScoreboardTabMediator)
};

}  // namespace orvane::gralmok
