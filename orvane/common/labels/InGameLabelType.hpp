/*
 * Numbers the label types that styles are looked up by, and names them again for the engine's
 * fields.
 */
#pragma once
#include <cstdint>

#include "engine/data/Fields.hpp"

namespace orvane::common {

// The styles of floating labels.
enum class InGameLabelType : std::int32_t {
  DamageSelf = 0,
  DamageOther = 1,
  Heal = 2,
  Critical = 3,
  Exp = 4,
  GemReward = 5,
  PointReward = 6,
  LevelUp = 7,
  FrostEffect = 8,
  PoisonEffect = 9,
  FireEffect = 10,
  StunEffect = 11,
};
// A new type goes into this list as well and raises the count below: values 0 to 11 make 12.
ENGINE_ENUM(InGameLabelType, DamageSelf, DamageOther, Heal, Critical, Exp, GemReward, PointReward, LevelUp,
            FrostEffect, PoisonEffect, FireEffect, StunEffect)

inline constexpr int kInGameLabelTypeCount = 12;

}  // namespace orvane::common
