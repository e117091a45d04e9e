/*
 * Copies the display entries from the current skill configuration and looks them up by parameter
 * name.
 */
#include "orvane/game/fighting/SkillParameterMap.hpp"

#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillParametersData.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillParameterMap);
ENGINE_TYPE(SkillParameterMap);

void SkillParameterMap::LoadMap() {
  const SkillParametersData* data = SkillConfigs::Current().GetSkillParametersData();
  // The entries are copied, so pointers from GetMap refer to this component's own list and stay
  // valid until it is changed or reloaded.
  map = data ? data->ParametersList() : std::vector<SkillParameterMapData>{};
  isLoaded_ = !map.empty();
}

const SkillParameterMapData* SkillParameterMap::GetMap(std::string_view parameter) {
  if (!isLoaded_) LoadMap();
  if (!isLoaded_) return nullptr;
  for (const SkillParameterMapData& entry : map)
    if (entry.parameter == parameter) return &entry;
  return nullptr;
}

}  // namespace orvane::gralmok
