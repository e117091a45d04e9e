#include "orvane/tools/testers/StatTestProgress.hpp"

#include <cmath>

namespace orvane::tools {

ENGINE_TYPE(StatTestProgress);

namespace {
// To one decimal, a tie going to the even neighbour (the default rounding mode).
float OneDecimal(float x) { return std::nearbyint(x * 10.0f) * 0.1f; }
}  // namespace

void StatTestProgress::Recalculate(float baseMultiplier, float baseOffset, float growthMultiplier,
                                   float baseValue, float perLevel, float perAttribute) {
  const float growth =
      static_cast<float>(level - 1) * perLevel + static_cast<float>(attributeLevel) * perAttribute;
  output = growth + baseValue;
  modifiedOutput = (baseValue - baseOffset) * baseMultiplier + growth * growthMultiplier;
  alternativeOutput2 = OneDecimal(output * output / baseMultiplier);
  alternativeOutput3 = OneDecimal(output * output * output / growthMultiplier);
}

}  // namespace orvane::tools
