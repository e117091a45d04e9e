#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"

namespace orvane::gralmok {

// One row of a player's stat table: the stat's value at level 1, its growth
// per level and per attribute level, and its cap.
struct PlayerStatConfig {
  const std::string& Name() const { return name; }
  void SetName(std::string v) { name = std::move(v); }
  float BaseValue() const { return baseValue.Value(); }
  void SetBaseValue(float v) { baseValue.SetValue(v); }
  float ValuePerLevel() const { return valuePerLevel.Value(); }
  void SetValuePerLevel(float v) { valuePerLevel.SetValue(v); }
  float ValueCap() const { return valueCap.Value(); }
  void SetValueCap(float v) { valueCap.SetValue(v); }
  float ValuePerAttributeLevel() const { return valuePerAttributeLevel.Value(); }
  void SetValuePerAttributeLevel(float v) { valuePerAttributeLevel.SetValue(v); }

  std::string name;
  common::SafeFloat baseValue;
  common::SafeFloat valuePerLevel;
  common::SafeFloat valueCap;
  common::SafeFloat valuePerAttributeLevel;

  // The members this carries in the cloud documents, in their order.

  static const common::DocumentFields<PlayerStatConfig>& Document();

  ENGINE_FIELDS(PlayerStatConfig, name, baseValue, valuePerLevel, valueCap, valuePerAttributeLevel)
};

}  // namespace orvane::gralmok
