#pragma once
#include <cmath>
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"

namespace orvane::gralmok {

// One number of a skill and how it grows with the skill's level.
struct SkillParameterData {
  // Below level 1 the base value; then base × valuePerLevel^(level − 1) when
  // exponential, else base + (level − 1) × valuePerLevel.
  float GetValueAtLevel(int level) const {
    const float base = baseValue.Value();
    if (level < 1) return base;
    const float per = valuePerLevel.Value();
    if (isExpotential) return base * std::pow(per, static_cast<float>(level - 1));
    return base + static_cast<float>(level - 1) * per;
  }

  std::string parameterName;
  common::SafeFloat baseValue;
  bool isDisplayed = true;
  bool isExpotential = false;
  common::SafeFloat valuePerLevel;

  ENGINE_FIELDS(SkillParameterData, parameterName, baseValue, isDisplayed, isExpotential, valuePerLevel)
};

}  // namespace orvane::gralmok
