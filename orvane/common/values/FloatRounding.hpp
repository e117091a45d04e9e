#pragma once

namespace orvane::common {

class FloatRounding {
 public:
  // value rounded to `digits` decimals (at least 0), halves to even.
  static float RoundDecimals(float value, int digits);
};

}  // namespace orvane::common
