#include "orvane/game/progression/ExtendedRaterConditionConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(ExtendedRaterConditionConfig);

const common::DocumentFields<ExtendedRaterConditionConfig>& ExtendedRaterConditionConfig::Document() {
  using C = ExtendedRaterConditionConfig;
  static const auto fields = common::DocumentFields<C>()
                                 .Float("PvpKillDeathRatio", &C::pvpKillDeathRatio)
                                 .Via("PvpKillDeathRatio()")
                                 .Float("PvpLvlUpKillDeathRatio", &C::pvpLvlUpKillDeathRatio)
                                 .Via("PvpLvlUpKillDeathRatio()")
                                 .Integer("MinimumKillsToCount", &C::minimumKillsToCount)
                                 .Via("MinimumKillsToCount()")
                                 .Float("HuntingXpTimeRatio", &C::huntingXpTimeRatio)
                                 .Via("HuntingXpTimeRatio()")
                                 .Boolean("HuntingLvlupAlwaysShow", &C::huntingLvlupAlwaysShow)
                                 .Via("HuntingLvlupAlwaysShow()")
                                 .Integer("MinFps", &C::minFps)
                                 .Via("MinFps()")
                                 .Integer("MinPing", &C::minPing)
                                 .Via("MinPing()")
                                 .Inherit(RaterConditionConfig::Document());
  return fields;
}

}  // namespace orvane::gralmok
