/*
 * Turns a stat value into display text: the precision is clamped, the value rounded, and the
 * culture then writes the digits.
 */
#include "orvane/game/ui/StatNumberFormat.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/data/DeviceCulture.hpp"
#include "orvane/common/values/FloatRounding.hpp"

namespace orvane::gralmok {
namespace {

const text::NumberCulture& Culture() {
  // Static because the function returns a reference that must outlive the call.
  static const text::NumberCulture kInvariant{};
  engine::World* world = engine::World::Current();
  return world ? engine::DeviceCulture::Of(*world).numbers : kInvariant;
}

void DropBlankBeforePercent(std::string& text) {
  for (std::size_t at = text.find(" %"); at != std::string::npos; at = text.find(" %", at)) text.erase(at, 1);
}

}  // namespace

std::string StatNumberFormat::Format(float value, bool percent, int precision) {
  precision = std::clamp(precision, 0, 15);
  // A percentage needs two more decimals of the fraction: 0.1234 at precision 1 is rounded to
  // 0.123 and reads 12.3%.
  const float rounded = common::FloatRounding::RoundDecimals(value, percent ? precision + 2 : precision);
  const text::NumberCulture& culture = Culture();
  if (!percent) return culture.FormatNumber(rounded, precision);
  std::string text = culture.FormatPercent(rounded, precision);
  DropBlankBeforePercent(text);
  return text;
}

}  // namespace orvane::gralmok
