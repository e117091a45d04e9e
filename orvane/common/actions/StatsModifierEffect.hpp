#pragma once
#include <string>

#include "orvane/common/actions/ModifierEffect.hpp"
#include "orvane/common/values/FloatTruncation.hpp"

namespace orvane::common {

// Scales one stat by (1 + the skill's number under parameterName), 1 + 1
// when the context does not name it. It scales the modified value, so two
// such effects on a stat compound.
class StatsModifierEffect : public ModifierEffect {
 public:
  std::string statName;
  std::string parameterName;

 protected:
  void OnRefresh(const CharacterStats& /*baseStats*/, CharacterStats& modifiedStats,
                 const ActionParams* params) override {
    float factor = 1.0f;
    if (const SkillParameters* numbers = params ? params->GetSkillParameters() : nullptr)
      numbers->TryGet(parameterName, factor);
    StatData* stat = modifiedStats.GetStat(statName);
    if (!stat) return;
    const float value = FloatTruncation::TruncateDecimals(stat->Value(), 4);
    stat->SetValue(FloatTruncation::TruncateDecimals(value + factor * value, 4));
  }

  ENGINE_FIELDS_WITH_BASE(StatsModifierEffect, ModifierEffect, statName, parameterName)
};

}  // namespace orvane::common
