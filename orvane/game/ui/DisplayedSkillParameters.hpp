#pragma once
#include <string>

#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/game/fighting/SkillData.hpp"
#include "orvane/game/fighting/SkillParameterMap.hpp"

namespace orvane::gralmok {

// The parameters of a skill that the skill screens list: those the parameter
// map has an entry for and that are marked displayed, in the skill's order.
// The others are left out without a word.
template <class F>
void ForEachDisplayedParameter(const SkillData* skill, F&& fn) {
  if (!skill) return;
  SkillParameterMap* map = SkillParameterMap::Instance();
  for (const SkillParameterData& p : skill->SkillParameters()) {
    const SkillParameterMapData* entry = map->GetMap(p.ParameterName());
    if (!entry || !p.IsDisplayed()) continue;
    fn(p, *entry);
  }
}

// A parameter row's label: the localised name and ": ".
inline std::string DisplayedParameterLabel(const SkillParameterMapData& entry) {
  return common::LocalizationController::GetLocalizedString(entry.displayedName) + ": ";
}

}  // namespace orvane::gralmok
