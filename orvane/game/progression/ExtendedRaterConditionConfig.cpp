#include "orvane/game/progression/ExtendedRaterConditionConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(ExtendedRaterConditionConfig);

const common::DocumentFields<ExtendedRaterConditionConfig>& ExtendedRaterConditionConfig::Document() {
  using C = ExtendedRaterConditionConfig;
  static const auto fields = common::DocumentFields<C>()
                                 .Float("PvpKillDeathRatio", &C::pvpKillDeathRatio)
                                 .Float("PvpLvlUpKillDeathRatio", &C::pvpLvlUpKillDeathRatio)
                                 .Integer("MinimumKillsToCount", &C::minimumKillsToCount)
                                 .Float("HuntingXpTimeRatio", &C::huntingXpTimeRatio)
                                 .Boolean("HuntingLvlupAlwaysShow", &C::huntingLvlupAlwaysShow)
                                 .Integer("MinFps", &C::minFps)
                                 .Integer("MinPing", &C::minPing)
                                 .Inherit(RaterConditionConfig::Document());
  return fields;
}

}  // namespace orvane::gralmok
