/*
 * Holds the four experience values of an animal type in SafeFloat fields, read and written as
 * plain floats through the accessors.
 */
#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"

namespace orvane::gralmok {

// How much experience a kill of an animal type gives. Handed out as copies,
// never shared.
struct NPCEconomyConfig {
  float XPForPlayerBase() const { return xpForPlayerBase.Value(); }
  void SetXPForPlayerBase(float v) { xpForPlayerBase.SetValue(v); }
  float XpForPlayerPerLevel() const { return xpForPlayerPerLevel.Value(); }
  void SetXpForPlayerPerLevel(float v) { xpForPlayerPerLevel.SetValue(v); }
  float XPKillMultiplier() const { return xpKillMultiplier.Value(); }
  void SetXPKillMultiplier(float v) { xpKillMultiplier.SetValue(v); }
  float XPFoodMultiplier() const { return xpFoodMultiplier.Value(); }
  void SetXPFoodMultiplier(float v) { xpFoodMultiplier.SetValue(v); }

  // Each value is read out and set anew in the copy, not taken over in its stored form. A new
  // field needs its line here too: without the one for the kill multiplier, a config holding 2
  // would give a copy holding the default 1.
  NPCEconomyConfig Clone() const {
    NPCEconomyConfig copy;
    copy.SetXPForPlayerBase(XPForPlayerBase());
    copy.SetXpForPlayerPerLevel(XpForPlayerPerLevel());
    copy.SetXPKillMultiplier(XPKillMultiplier());
    copy.SetXPFoodMultiplier(XPFoodMultiplier());
    return copy;
  }

  common::SafeFloat xpForPlayerBase{0.0f};
  common::SafeFloat xpForPlayerPerLevel{0.0f};
  // Starts at 1, unlike the other three, so an unset multiplier leaves a product unchanged.
  common::SafeFloat xpKillMultiplier{1.0f};
  common::SafeFloat xpFoodMultiplier{0.0f};

  ENGINE_FIELDS(NPCEconomyConfig, xpForPlayerBase, xpForPlayerPerLevel, xpKillMultiplier, xpFoodMultiplier)
};

}  // namespace orvane::gralmok
