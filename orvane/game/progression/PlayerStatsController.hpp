#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/game/progression/GralStatsController.hpp"

namespace orvane::gralmok {

// The player character's stats controller: it also sets the backward
// speed, to half the forward speed when the stats name none.
class PlayerStatsController : public GralStatsController {
 public:
  void ApplyStats() override;

  std::string backwardMovementName = "BackwardMovement";

  ENGINE_FIELDS_WITH_BASE(PlayerStatsController, GralStatsController, backwardMovementName)
};

}  // namespace orvane::gralmok
