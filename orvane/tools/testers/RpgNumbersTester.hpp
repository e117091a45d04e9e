#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/tools/testers/StatProgressPackage.hpp"

namespace orvane::tools {

// Recalculates the stat tables on the frame after `recalculate` is set.
class RpgNumbersTester : public engine::Component {
 public:
  void RecalculateAll();
  void OnFrame() override {
    if (recalculate) RecalculateAll();
  }

  std::vector<StatProgressPackage> packages;
  bool recalculate = false;
  float baseMultiplier = 1.0f;
  float baseOffset = 0.0f;
  float growthMultiplier = 1.0f;

  ENGINE_FIELDS(RpgNumbersTester, packages, recalculate, baseMultiplier, baseOffset, growthMultiplier)
};

}  // namespace orvane::tools
