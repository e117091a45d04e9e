#include "orvane/game/fighting/SkillGlobalConfig.hpp"

#include <algorithm>

#include "log/Log.hpp"

namespace orvane::gralmok {

void SkillGlobalConfig::SetMaxSkillLevel(int value) {
  const int stored = std::clamp(value, MIN_MAX_SKILL_LEVEL, MAX_MAX_SKILL_LEVEL);
  maxSkillLevel.SetValue(stored);
  if (stored != value) logging::Error("skills", "SkillGlobalConfig.MaxSkillLevel trying to set: {}", value);
}

const std::vector<float>& SkillGlobalConfig::SkillLevelPrices() {
  std::sort(skillLevelPrices.begin(), skillLevelPrices.end());
  return skillLevelPrices;
}

}  // namespace orvane::gralmok
