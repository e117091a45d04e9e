/*
 * Maps the rating thresholds to their names in a document. The table is built on the first call of
 * Document() and the same object is returned from then on.
 */
#include "orvane/game/progression/ExtendedRaterConditionConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(ExtendedRaterConditionConfig);

const common::DocumentFields<ExtendedRaterConditionConfig>& ExtendedRaterConditionConfig::Document() {
  using C = ExtendedRaterConditionConfig;
  // Each call must fit its member's type: Float for float, Integer for int, Boolean for bool. The
  // base table is fetched while this one is being built, so the result does not depend on the
  // order in which static objects of different source files are initialised.
  static const auto fields = common::DocumentFields<C>()
                                 .Float("PvpKillDeathRatio", &C::pvpKillDeathRatio)
                                 .Via("pvpKillDeathRatio")
                                 .Float("PvpLvlUpKillDeathRatio", &C::pvpLvlUpKillDeathRatio)
                                 .Via("pvpLvlUpKillDeathRatio")
                                 .Integer("MinimumKillsToCount", &C::minimumKillsToCount)
                                 .Via("minimumKillsToCount")
                                 .Float("HuntingXpTimeRatio", &C::huntingXpTimeRatio)
                                 .Via("huntingXpTimeRatio")
                                 .Boolean("HuntingLvlupAlwaysShow", &C::huntingLvlupAlwaysShow)
                                 .Via("huntingLvlupAlwaysShow")
                                 .Integer("MinFps", &C::minFps)
                                 .Via("minFps")
                                 .Integer("MinPing", &C::minPing)
                                 .Via("minPing")
                                 .Inherit(RaterConditionConfig::Document());
  return fields;
}

}  // namespace orvane::gralmok
