#include "analytics/Decimal.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace analytics {

Decimal Decimal::FromFloat(float value) {
  Decimal d;
  // Magnitudes from 1e17 up give 0, like NaN and infinity; the limit keeps the scaled-up mantissa
  // within 64 bits.
  if (!std::isfinite(value) || value == 0.0f || std::fabs(value) >= 1e17f) return d;
  // d.dddddde[+-]x: seven significant digits.
  const std::string s = fmt::format("{:.6e}", static_cast<double>(value));
  // 0.99f prints as 9.900000e-01: mantissa 9900000, exponent -1, scale 7. Dropping five zeros
  // leaves 99 at scale 2.
  const bool negative = s[0] == '-';
  const std::size_t start = negative ? 1 : 0;
  std::int64_t mantissa = s[start] - '0';
  std::size_t i = start + 2;  // skip the point
  for (; i < s.size() && s[i] != 'e'; ++i) mantissa = mantissa * 10 + (s[i] - '0');
  int exponent = std::atoi(s.c_str() + i + 1);
  int scale = 6 - exponent;  // value = mantissa * 10^-scale
  while (scale > 0 && mantissa % 10 == 0) {
    mantissa /= 10;
    --scale;
  }
  // Whole numbers too big for seven digits: 2.5e8f starts as 2500000 at scale -2 and ends as
  // 250000000 at scale 0.
  while (scale < 0) {
    mantissa *= 10;
    ++scale;
  }
  d.units = negative ? -mantissa : mantissa;
  d.scale = scale;
  return d;
}

std::string Decimal::ToString() const {
  const bool negative = units < 0;
  // Adding 1 before negating avoids overflow for the lowest 64-bit value.
  const std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-(units + 1)) + 1 : static_cast<std::uint64_t>(units);
  const std::string digits = fmt::format("{}", magnitude);
  const std::size_t fraction = scale > 0 ? static_cast<std::size_t>(scale) : 0;
  std::string out = negative ? "-" : "";
  // Units 5 at scale 3 has one digit, so two zeros are padded in: 0.005.
  if (digits.size() <= fraction) {
    out += "0.";
    out.append(fraction - digits.size(), '0');
    out += digits;
  } else {
    out.append(digits, 0, digits.size() - fraction);
    if (fraction > 0) {
      out += '.';
      out.append(digits, digits.size() - fraction, fraction);
    }
  }
  return out;
}

double Decimal::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

}  // namespace analytics
