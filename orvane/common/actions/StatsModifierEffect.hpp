#pragma once
#include <string>

#include "orvane/common/actions/ModifierEffect.hpp"

namespace orvane::common {

// Changes one stat while its modifier is active: value × multiplier + add.
class StatsModifierEffect : public ModifierEffect {
 public:
  std::string statName;
  float multiplier = 1.0f;
  float add = 0.0f;

 protected:
  void OnRefresh(const CharacterStats& /*baseStats*/, CharacterStats& modifiedStats,
                 const ActionParams* /*params*/) override {
    if (StatData* s = modifiedStats.GetStat(statName)) s->SetValue(s->Value() * multiplier + add);
  }

  ENGINE_FIELDS_WITH_BASE(StatsModifierEffect, ModifierEffect, statName, multiplier, add)
};

}  // namespace orvane::common
