/*
 * Ties the rating prompt's counters, gameplay times, dates and versions to document keys, which
 * equal the member names. The two dates are nested records that share the one table of
 * SerializedDateTime.
 */
#include "orvane/game/progression/RaterStatistics.hpp"

#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RaterStatistics);

const common::DocumentFields<RaterStatistics>& RaterStatistics::Document() {
  using R = RaterStatistics;
  const auto& date = common::SerializedDateTime::Document();
  // The strings are the names used in the document: after a key is changed here, a value stored
  // under the former key no longer matches any field.
  static const auto fields = common::DocumentFields<R>()
                                 .Integer("DisplayCount", &R::DisplayCount)
                                 .Integer("ClickedCount", &R::ClickedCount)
                                 .Integer("LastDisplayGameplayTime", &R::LastDisplayGameplayTime)
                                 .Record("LastDisplayTime", &R::LastDisplayTime, date)
                                 .Integer("LastYesClickGameplayTime", &R::LastYesClickGameplayTime)
                                 .Record("LastYesClickedTime", &R::LastYesClickedTime, date)
                                 .Integer("LastDisplayVersion", &R::LastDisplayVersion)
                                 .Integer("LastYesClickedVersion", &R::LastYesClickedVersion);
  return fields;
}

}  // namespace orvane::gralmok
