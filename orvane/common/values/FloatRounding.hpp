#pragma once

namespace orvane::common {

class FloatRounding {
 public:
  // value rounded to `digits` decimals (at least 0), halves to even.
  static float RoundDecimals(float value, int digits);
  // value * 10^digits through `round` (floor, ceiling...), divided back, all
  // in single precision; `digits` below 0 counts as 0.
  static float RoundTo(float value, int digits, float (*round)(float));
};

}  // namespace orvane::common
