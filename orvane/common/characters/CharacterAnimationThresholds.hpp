#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::common {

// Where an animal's gaits change, in units per second at scale 1.
struct CharacterAnimationThresholds {
  float WalkSlowThreshold = 1.0f;
  float WalkFastThreshold = 2.0f;
  float RunThreshold = 3.0f;

  ENGINE_FIELDS(CharacterAnimationThresholds, WalkSlowThreshold, WalkFastThreshold, RunThreshold)
};

}  // namespace orvane::common
