#include "orvane/common/values/FloatRounding.hpp"

#include <algorithm>
#include <cmath>

namespace orvane::common {
namespace {
float PowerOfTen(int digits) { return std::pow(10.0f, static_cast<float>(std::max(digits, 0))); }
}  // namespace

float FloatRounding::RoundDecimals(float value, int digits) {
  const float p = PowerOfTen(digits);
  // nearbyint rounds in the default mode: to nearest, halves to even.
  return std::nearbyint(value * p) / p;
}

float FloatRounding::RoundTo(float value, int digits, float (*round)(float)) {
  const float p = PowerOfTen(digits);
  return round(value * p) / p;
}

}  // namespace orvane::common
