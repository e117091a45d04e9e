#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/services/Statistic.hpp"

namespace orvane::common {

// The app's launch counters and the versions it ran as: the first ever, the
// one before this run, and this one (as version numbers).
struct AppUsageStatistics : StatisticsList {
  int CurrentVersion = 0;
  int FirstVersion = 0;
  int LastVersion = 0;

  static const DocumentFields<AppUsageStatistics>& Document();

  ENGINE_FIELDS_WITH_BASE(AppUsageStatistics, StatisticsList, CurrentVersion, FirstVersion, LastVersion)
};

}  // namespace orvane::common
