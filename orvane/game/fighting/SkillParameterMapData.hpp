#pragma once
#include <string>

#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// How the skill screens show one parameter.
struct SkillParameterMapData {
  std::string parameter;
  std::string displayedName;
  std::string sufix;
  int precision = 0;
  bool percentage = false;

  ENGINE_FIELDS(SkillParameterMapData, parameter, displayedName, sufix, precision, percentage)
};

}  // namespace orvane::gralmok
