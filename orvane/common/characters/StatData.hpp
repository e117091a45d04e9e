/*
 * Pairs a stat's name with a SafeFloat. Reads and writes of the number go through Value() and
 * SetValue(), which leave the masking to SafeFloat; the name has a getter but no setter.
 */
#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"

namespace orvane::common {

// One named stat and its current value, kept masked.
struct StatData {
  StatData() = default;
  StatData(std::string n, float v) : name(std::move(n)), baseValue(v) {}

  const std::string& Name() const { return name; }
  float Value() const { return baseValue.Value(); }
  void SetValue(float v) { baseValue.SetValue(v); }

  std::string name;
  SafeFloat baseValue;

  ENGINE_FIELDS(StatData, name, baseValue)
};

}  // namespace orvane::common
