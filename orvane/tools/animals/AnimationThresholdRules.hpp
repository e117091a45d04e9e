#pragma once
#include <algorithm>

#include "orvane/common/characters/CharacterAnimationThresholds.hpp"

namespace orvane::gralmok {

// The fast walk sits halfway between twice the slow walk and the run, and at
// least 0.1 below the run: the gait thresholds keep their order whichever
// one a developer moves.
struct AnimationThresholdRules {
  static common::CharacterAnimationThresholds WithWalkSpeed(common::CharacterAnimationThresholds t,
                                                            float walk) {
    t.WalkSlowThreshold = walk;
    t.WalkFastThreshold = FastWalk(walk, t.RunThreshold);
    return t;
  }
  static common::CharacterAnimationThresholds WithRunSpeed(common::CharacterAnimationThresholds t,
                                                           float run) {
    t.RunThreshold = run;
    t.WalkFastThreshold = FastWalk(t.WalkSlowThreshold, run);
    return t;
  }

 private:
  static float FastWalk(float walk, float run) {
    const float twice = 2.0f * walk;
    return std::min(run - 0.1f, twice + (run - twice) * 0.5f);
  }
};

}  // namespace orvane::gralmok
