#pragma once
#include <cmath>
#include <cstdint>

namespace orvane::common {

class FloatTruncation {
 public:
  // x cut toward zero after `digits` decimals, computed in double precision.
  static float TruncateDecimals(float x, int digits) {
    const double p = PowerOfTen(digits);
    const double scaled = static_cast<double>(x) * p;
    const double t = TruncateToIntegral(scaled);
    // For up to 8 digits the product is exact (24 + 19 bits), so an integral
    // product means x has no more decimals and t / p would give x back: the
    // division, the slow step, is skipped.
    if (t == scaled && digits >= 0 && digits <= 8) return x;
    return static_cast<float>(t / p);
  }

  // The same cut for a value that is stored and read back (as text, say):
  // a float that lies within its own rounding error of a value with at most
  // `digits` decimals stands for that value and keeps it, so cutting it
  // again never moves it (1.3999f is not cut to 1.3998).
  static float TruncateStoredDecimals(float x, int digits) {
    const double p = PowerOfTen(digits);
    const double scaled = static_cast<double>(x) * p;
    const double nearest = std::nearbyint(scaled);
    constexpr double kFloatRelativeError = 1.0 / 8388608.0;  // 2^-23
    if (std::fabs(scaled - nearest) <= std::fabs(scaled) * kFloatRelativeError)
      return static_cast<float>(nearest / p);
    return TruncateDecimals(x, digits);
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
    return std::copysign(static_cast<double>(static_cast<std::int64_t>(v)), v);  // keeps -0
  }
};

}  // namespace orvane::common
