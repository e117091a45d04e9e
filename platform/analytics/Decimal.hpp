#pragma once
// An exact decimal amount (money): units * 10^-scale.
#include <cstdint>
#include <string>

namespace analytics {

struct Decimal {
  std::int64_t units = 0;
  int scale = 0;

  // The float's value to seven significant digits, as money amounts are
  // converted (0.99f gives 0.99, not 0.9900000095...). Not finite gives 0.
  static Decimal FromFloat(float value);
  std::string ToString() const;  // "0.99", "-12.5", "3"
  double ToDouble() const;
  bool operator==(const Decimal&) const = default;
};

}  // namespace analytics
