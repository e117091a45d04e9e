/*
 * Describes how the three version numbers and the inherited statistics are laid out in a stored
 * document.
 */
#include "orvane/common/services/AppUsageStatistics.hpp"

#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::common {

ENGINE_TYPE(AppUsageStatistics);

const DocumentFields<AppUsageStatistics>& AppUsageStatistics::Document() {
  using S = AppUsageStatistics;
  // Built on the first call and then shared, so the returned reference stays valid between calls.
  static const auto fields = DocumentFields<S>()
                                 .Integer("CurrentVersion", &S::CurrentVersion)
                                 .Integer("FirstVersion", &S::FirstVersion)
                                 .Integer("LastVersion", &S::LastVersion)
                                 .Inherit(StatisticsList::Document());
  return fields;
}

}  // namespace orvane::common
