#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"

namespace orvane::gralmok {

// One number of a skill and how it grows with the skill's level.
struct SkillParameterData {
  const std::string& ParameterName() const { return parameterName; }
  void SetParameterName(std::string name) { parameterName = std::move(name); }
  float BaseValue() const { return baseValue.Value(); }
  void SetBaseValue(float v) { baseValue.SetValue(v); }
  bool IsDisplayed() const { return isDisplayed; }
  void SetIsDisplayed(bool v) { isDisplayed = v; }
  bool IsExpotential() const { return isExpotential; }
  void SetIsExpotential(bool v) { isExpotential = v; }
  float ValuePerLevel() const { return valuePerLevel.Value(); }
  void SetValuePerLevel(float v) { valuePerLevel.SetValue(v); }

  // The value at a level argument, held inside the bounds mapped to this
  // parameter: below 1 the base value; then base × valuePerLevel^(n − 1)
  // when exponential, else base + (n − 1) × valuePerLevel. A parameter the
  // bounds map does not list evaluates to 0.
  float GetValue(int level) const;
  // The same before the bounds.
  float RawValue(int level) const;

  std::string parameterName;
  common::SafeFloat baseValue;
  bool isDisplayed = false;
  bool isExpotential = false;
  common::SafeFloat valuePerLevel;

  ENGINE_FIELDS(SkillParameterData, parameterName, baseValue, isDisplayed, isExpotential, valuePerLevel)
};

}  // namespace orvane::gralmok
