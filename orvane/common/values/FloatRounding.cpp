#include "orvane/common/values/FloatRounding.hpp"

#include <algorithm>
#include <cmath>

namespace orvane::common {

float FloatRounding::RoundDecimals(float value, int digits) {
  const float p = std::pow(10.0f, static_cast<float>(std::max(digits, 0)));
  // nearbyint rounds in the default mode: to nearest, halves to even.
  return std::nearbyint(value * p) / p;
}

}  // namespace orvane::common
