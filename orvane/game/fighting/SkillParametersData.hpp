/*
 * Stores the display entries as an asset; SkillParameterMap searches a copy of the list from the
 * front, so order decides between entries with the same parameter name.
 */
#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/fighting/SkillParameterMapData.hpp"

namespace orvane::gralmok {

// The display list of the skill parameters.
class SkillParametersData : public engine::Asset {
 public:
  const std::vector<SkillParameterMapData>& ParametersList() const { return parametersList; }

  std::vector<SkillParameterMapData> parametersList;

  ENGINE_FIELDS(SkillParametersData, parametersList)
};

}  // namespace orvane::gralmok
