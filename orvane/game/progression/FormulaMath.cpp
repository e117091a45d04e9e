/*
 * Computes progression values in floating point and turns them into bounded integers through one
 * shared clamp.
 */
#include "orvane/game/progression/FormulaMath.hpp"

#include <algorithm>
#include <cmath>

#include "orvane/game/progression/PriceSteps.hpp"

namespace orvane::gralmok {

namespace {
// NaN is sorted out first because std::clamp would hand it back and casting it to int is
// undefined. Clamping while still a double keeps the cast in range.
int ClampToInt(double v, int low, int high) {
  if (std::isnan(v)) return low;
  return static_cast<int>(std::clamp(v, static_cast<double>(low), static_cast<double>(high)));
}
}  // namespace

// With level 5, base 10, perLevel 2, attributeLevel 3, exponent 2, perAttributeLevel 0.5 and
// divider 3 this gives 18 + 4.5 / 3 = 19.5; a cap of 15 makes it 15.
float FormulaMath::StatFormula(int level, int attributeLevel, float base, float perLevel,
                               float perAttributeLevel, float cap, float exponent, float divider) {
  const float attribute = std::pow(static_cast<float>(attributeLevel), exponent) * perAttributeLevel;
  const float v = LinearByLevel(level, base, perLevel) + SafeDivide(attribute, divider);
  return std::min(v, cap);
}

int FormulaMath::LevelTimesMultiplier(int level, float multiplier, int low, int high) {
  return NearestClamped(static_cast<float>(level) * multiplier, low, high);
}

float FormulaMath::QuarterExpAsPoints(int experience, float ratio) {
  return PriceSteps::SnapPrice(SafeDivide(static_cast<float>(experience) * 0.25f, ratio));
}

int FormulaMath::NearestClamped(float value, int low, int high) {
  return ClampToInt(std::nearbyint(static_cast<double>(value)), low, high);
}

int FormulaMath::FloorClamped(float value, int low, int high) {
  return ClampToInt(std::floor(static_cast<double>(value)), low, high);
}

}  // namespace orvane::gralmok
