#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// How the local player's automatic attack treats its target.
enum class AutoAttackMode { SingleHit = 0, Continuous = 1, ContinuousWithTargetSwitch = 2 };
ENGINE_ENUM(AutoAttackMode, SingleHit, Continuous, ContinuousWithTargetSwitch)

}  // namespace orvane::gralmok
