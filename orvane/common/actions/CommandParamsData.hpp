#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ActionParams.hpp"

namespace orvane::common {

// Turns one context value into a number: value × multiplierValue +
// modifierValue, with a missing value read as 0.
struct CommandParamsData {
  float GetValue(const ActionParams& params) const {
    float value = 0.0f;
    params.TryGetFloat(statName, value);
    return value * multiplierValue + modifierValue;
  }

  std::string statName;
  float modifierValue = 0.0f;
  float multiplierValue = 0.0f;  // no default of its own: set in the template

  ENGINE_FIELDS(CommandParamsData, statName, modifierValue, multiplierValue)
};

}  // namespace orvane::common
