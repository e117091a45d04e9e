#pragma once
#include <cmath>

namespace orvane::common {

class FloatTruncation {
 public:
  // x cut toward zero after `digits` decimals, computed in double precision.
  static float TruncateDecimals(float x, int digits) {
    const double p = std::pow(10.0, digits);
    return static_cast<float>(std::trunc(static_cast<double>(x) * p) / p);
  }
};

}  // namespace orvane::common
