#pragma once
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/tools/testers/StatTestProgress.hpp"

namespace orvane::tools {

// One stat's table: its base value and steps, and the rows to fill.
struct StatProgressPackage {
  std::vector<StatTestProgress> stats;
  float baseValue = 0.0f;
  float perLevel = 0.0f;
  float perAttribute = 0.0f;

  void Recalculate(float baseMultiplier, float baseOffset, float growthMultiplier) {
    for (StatTestProgress& row : stats)
      row.Recalculate(baseMultiplier, baseOffset, growthMultiplier, baseValue, perLevel, perAttribute);
  }

  ENGINE_FIELDS(StatProgressPackage, stats, baseValue, perLevel, perAttribute)
};

}  // namespace orvane::tools
