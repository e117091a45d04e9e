#include "analytics/Decimal.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace analytics {

Decimal Decimal::FromFloat(float value) {
  Decimal d;
  if (!std::isfinite(value) || value == 0.0f || std::fabs(value) >= 1e17f) return d;
  // d.dddddde[+-]x: seven significant digits.
  const std::string s = fmt::format("{:.6e}", static_cast<double>(value));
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
  std::string digits = std::to_string(negative ? -units : units);
  if (scale > 0) {
    if (digits.size() <= static_cast<std::size_t>(scale))
      digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(scale), ".");
  }
  return negative ? "-" + digits : digits;
}

double Decimal::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

}  // namespace analytics
