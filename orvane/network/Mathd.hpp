#pragma once

namespace orvane::network {

// Double-precision helpers of the snapshot playback, whose times are server
// seconds too large for single precision.
struct Mathd {
  // t is clamped to 0..1 first.
  static double Lerp(double a, double b, double t) {
    t = Clamp(0.0, t, 1.0);
    return b * t + a * (1.0 - t);
  }
  static double Clamp(double min, double value, double max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
};

}  // namespace orvane::network
