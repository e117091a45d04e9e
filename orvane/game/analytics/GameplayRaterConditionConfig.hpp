#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/progression/ExtendedRaterConditionConfig.hpp"

namespace orvane::gralmok {

// The rating prompt's moment during gameplay: the game must have lasted a
// while, and the player not been alone too long.
struct GameplayRaterConditionConfig : ExtendedRaterConditionConfig {
  float MinCurrentGameTime = 120.0f;
  float MaxAloneTimeInHuntig = 0.0f;
  float MaxAloneTimeInPvP = 120.0f;

  static const common::DocumentFields<GameplayRaterConditionConfig>& Document();

  ENGINE_FIELDS_WITH_BASE(GameplayRaterConditionConfig, ExtendedRaterConditionConfig, MinCurrentGameTime,
                          MaxAloneTimeInHuntig, MaxAloneTimeInPvP)
};

}  // namespace orvane::gralmok
