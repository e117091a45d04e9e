/*
 * Ties the rating-prompt conditions to their document keys as three nested tables: a config lists
 * quality ranges, and a range lists rows of display count and time. Each outer table asks for the
 * inner one through its Document(), so the inner table is complete before the outer one uses it.
 */
#include "orvane/game/progression/RaterConditionConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RaterConditionConfig);

const common::DocumentFields<RaterDisplayConfig>& RaterDisplayConfig::Document() {
  static const auto fields = common::DocumentFields<RaterDisplayConfig>()
                                 .Integer("DisplayCount", &RaterDisplayConfig::DisplayCount)
                                 .Integer("Time", &RaterDisplayConfig::Time);
  return fields;
}

const common::DocumentFields<RaterQualityConditions>& RaterQualityConditions::Document() {
  using C = RaterQualityConditions;
  // Built on the first call and shared afterwards. The inner Document() runs during this
  // initialisation, so the records must not refer to each other in a circle: re-entering a
  // static's own initialiser is undefined.
  static const auto fields = common::DocumentFields<C>()
                                 .Integer("MinQuality", &C::MinQuality)
                                 .Integer("MaxQuality", &C::MaxQuality)
                                 .RecordList("RaterTimes", &C::RaterTimes, RaterDisplayConfig::Document());
  return fields;
}

const common::DocumentFields<RaterConditionConfig>& RaterConditionConfig::Document() {
  static const auto fields = common::DocumentFields<RaterConditionConfig>().RecordList(
      "DisplayTimesByQuality", &RaterConditionConfig::DisplayTimesByQuality,
      RaterQualityConditions::Document());
  return fields;
}

}  // namespace orvane::gralmok
