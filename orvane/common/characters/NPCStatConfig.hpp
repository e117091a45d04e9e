#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"

namespace orvane::common {

// One stat row of an animal type: its value at level 1 and its growth per
// level above 1. The name is also the stat's name on the animal.
struct NPCStatConfig {
  const std::string& Name() const { return name; }
  void SetName(std::string v) { name = std::move(v); }
  float BaseValue() const { return baseValue.Value(); }
  void SetBaseValue(float v) { baseValue.SetValue(v); }
  float ValuePerLevel() const { return valuePerLevel.Value(); }
  void SetValuePerLevel(float v) { valuePerLevel.SetValue(v); }

  std::string name;
  SafeFloat baseValue;
  SafeFloat valuePerLevel;

  ENGINE_FIELDS(NPCStatConfig, name, baseValue, valuePerLevel)
};

}  // namespace orvane::common
