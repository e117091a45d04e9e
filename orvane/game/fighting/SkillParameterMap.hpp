#pragma once
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/fighting/SkillParameterMapData.hpp"

namespace orvane::gralmok {

// The display entries of the skill parameters, taken from the configuration
// once it has a non-empty display list (tried again on each look-up until
// then).
class SkillParameterMap : public common::SingletonBehaviour<SkillParameterMap> {
 public:
  // Null until the list is loaded or when no entry names the parameter.
  const SkillParameterMapData* GetMap(std::string_view parameter);

  void OnCreate() override { LoadMap(); }

  std::vector<SkillParameterMapData> map;

 private:
  void LoadMap();

  bool isLoaded_ = false;

  ENGINE_FIELDS(SkillParameterMap)
};

}  // namespace orvane::gralmok
