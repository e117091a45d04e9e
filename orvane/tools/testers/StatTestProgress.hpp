#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Fields.hpp"

namespace orvane::tools {

// One row of a stat table: the stat at a character level and attribute level,
// with the tester's multipliers and two steeper alternatives.
struct StatTestProgress {
  std::int32_t level = 1;
  std::int32_t attributeLevel = 1;
  float output = 0.0f;
  float modifiedOutput = 0.0f;
  float alternativeOutput2 = 0.0f;  // quadratic, kept to one decimal
  float alternativeOutput3 = 0.0f;  // cubic, kept to one decimal
  std::string outputString;

  // All in floats; a multiplier of 0 gives an infinite alternative.
  void Recalculate(float baseMultiplier, float baseOffset, float growthMultiplier, float baseValue,
                   float perLevel, float perAttribute);

  ENGINE_FIELDS(StatTestProgress, level, attributeLevel, output, modifiedOutput, alternativeOutput2,
                alternativeOutput3, outputString)
};

}  // namespace orvane::tools
