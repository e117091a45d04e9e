#pragma once
#include <string_view>

namespace orvane::common {

struct SkillConsts {
  // Key of the caster's skill level (an int) in an action's parameters.
  static constexpr std::string_view SKILL_LEVEL = "SkillLevel";
};

}  // namespace orvane::common
