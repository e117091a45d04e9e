#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/game/config/Team.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

class TeamLeaderController;

// Plays the local player a sound when it becomes its team's leader.
class TeamLeaderMediator : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnLeaderChanged(Team team, common::CharacterCache* leader);

 private:
  engine::Ref<TeamLeaderController> teamLeaderController_;
};

}  // namespace orvane::gralmok
