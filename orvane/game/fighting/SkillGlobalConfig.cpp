/*
 * Guards the level cap shared by skills, hands out the level prices in order and binds the values
 * to their names in a configuration document. The bindings use the same accessors as other
 * callers, so a level cap set through them is clamped too.
 */
#include "orvane/game/fighting/SkillGlobalConfig.hpp"

#include <algorithm>

#include "log/Log.hpp"
#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillGlobalConfig);

void SkillGlobalConfig::SetMaxSkillLevel(int value) {
  // Both bounds are 10, so 10 is what gets stored for any input: 15 becomes 10 and is logged,
  // while 10 passes silently.
  const int stored = std::clamp(value, MIN_MAX_SKILL_LEVEL, MAX_MAX_SKILL_LEVEL);
  maxSkillLevel.SetValue(stored);
  if (stored != value) logging::Error("skills", "SkillGlobalConfig.MaxSkillLevel trying to set: {}", value);
}

const std::vector<float>& SkillGlobalConfig::SkillLevelPrices() {
  // Sorting on read is why this getter is not const; prices set as 30, 10, 20 come back as 10, 20,
  // 30.
  std::sort(skillLevelPrices.begin(), skillLevelPrices.end());
  return skillLevelPrices;
}

const common::DocumentFields<SkillGlobalConfig>& SkillGlobalConfig::Document() {
  using C = SkillGlobalConfig;
  // Built once, on the first call, and shared afterwards.
  static const auto fields = common::DocumentFields<C>()
                                 .Float("SkillGlobalPriceMultiplier", &C::SkillGlobalPriceMultiplier,
                                        &C::SetSkillGlobalPriceMultiplier)
                                 .Via("SkillGlobalPriceMultiplier()", "SetSkillGlobalPriceMultiplier")
                                 .Integer("MaxSkillLevel", &C::MaxSkillLevel, &C::SetMaxSkillLevel)
                                 .Via("MaxSkillLevel()", "SetMaxSkillLevel")
                                 .List<common::DocumentKind::Float>("SkillLevelPrices", &C::SkillLevelPrices,
                                                                    &C::SetSkillLevelPrices)
                                 .Via("SkillLevelPrices()", "SetSkillLevelPrices");
  return fields;
}

ORV_DOCUMENT_CONFIG(SkillGlobalConfig, "Assets/CustomGameData/Resources/Configs/SkillGlobalConfig");

}  // namespace orvane::gralmok
