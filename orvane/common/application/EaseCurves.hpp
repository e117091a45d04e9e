#pragma once
#include <algorithm>
#include <cmath>

namespace orvane::common {

// Eased progress of a tween: each takes t (clamped to 0..1) and gives the
// fraction of the way to apply. Pi is written in single precision so that a
// curve lands on the same floats wherever it is computed.
class EaseCurves {
 public:
  static float EaseInOutSine(float t) {
    return 0.5f + 0.5f * std::sin(kPi * (std::clamp(t, 0.0f, 1.0f) - 0.5f));
  }
  static float EaseOutSine(float t) { return std::sin(std::clamp(t, 0.0f, 1.0f) * kHalfPi); }

 private:
  static constexpr float kPi = 3.1415927f;
  static constexpr float kHalfPi = 1.5707964f;
};

}  // namespace orvane::common
