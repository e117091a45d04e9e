#pragma once
#include <cmath>
#include <cstdint>

namespace orvane::common {

class FloatTruncation {
 public:
  // x cut toward zero after `digits` decimals, computed in double precision.
  static float TruncateDecimals(float x, int digits) {
    const double p = PowerOfTen(digits);
    return static_cast<float>(TruncateToIntegral(static_cast<double>(x) * p) / p);
  }

 private:
  static double PowerOfTen(int digits) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (digits >= 0 && digits <= 8) return kPowers[digits];
    return std::pow(10.0, digits);
  }
  // std::trunc without the library call on plain x86-64: values of 2^52 and
  // more are integral already (and so are infinities); NaN stays NaN.
  static double TruncateToIntegral(double v) {
    constexpr double kIntegralFrom = 4503599627370496.0;  // 2^52
    if (!(std::fabs(v) < kIntegralFrom)) return v;
    return static_cast<double>(static_cast<std::int64_t>(v));
  }
};

}  // namespace orvane::common
