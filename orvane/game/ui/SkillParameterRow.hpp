#pragma once
#include <string>

namespace orvane::gralmok {

// One line of the detailed skill popup's parameter list, in display units.
struct SkillParameterRow {
  std::string label;
  float value = 0.0f;
  float delta = 0.0f;
  int precision = 0;
  std::string suffix;
  std::string separator;
  bool showDelta = false;
};

}  // namespace orvane::gralmok
