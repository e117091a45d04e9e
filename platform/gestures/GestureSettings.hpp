#pragma once
#include "engine/data/Fields.hpp"

namespace gestures {

// Thresholds of the recogniser; distances in screen pixels, times in seconds.
// A settings file holds them by these names.
struct GestureSettings {
  float tapMaxMove = 20.0f;    // a finger that moves further is not tapping
  float longTapTime = 1.0f;    // held still this long: a long tap
  float doubleTapTime = 0.3f;  // second tap within this time of the first
  float doubleTapMaxDistance = 40.0f;
  float dragThreshold = 10.0f;   // movement before a drag starts
  float swipeThreshold = 20.0f;  // movement before a swipe starts
  float pinchThreshold = 10.0f;  // change of finger distance before a pinch starts
  float twistThreshold = 5.0f;   // degrees of turn before a twist starts
  ENGINE_FIELDS(GestureSettings, tapMaxMove, longTapTime, doubleTapTime, doubleTapMaxDistance, dragThreshold,
                swipeThreshold, pinchThreshold, twistThreshold)
};

}  // namespace gestures
