#include "orvane/game/ui/StatNumberFormat.hpp"

#include <algorithm>
#include <cstdio>

#include "orvane/common/values/FloatRounding.hpp"

namespace orvane::gralmok {
namespace {

// "1,234.50" for 1234.5 with two decimals.
std::string Grouped(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string plain = buffer;
  const std::size_t sign = plain.front() == '-' ? 1 : 0;
  std::size_t point = plain.find('.');
  if (point == std::string::npos) point = plain.size();
  std::string out = plain.substr(0, sign);
  for (std::size_t i = sign; i < point; ++i) {
    if (i > sign && (point - i) % 3 == 0) out += ',';
    out += plain[i];
  }
  out.append(plain, point, std::string::npos);
  return out;
}

}  // namespace

std::string StatNumberFormat::Format(float value, bool percent, int precision) {
  precision = std::clamp(precision, 0, 15);
  const float rounded = common::FloatRounding::RoundDecimals(value, percent ? precision + 2 : precision);
  if (!percent) return Grouped(rounded, precision);
  return Grouped(static_cast<double>(rounded) * 100.0, precision) + "%";
}

}  // namespace orvane::gralmok
