/*
 * Looks up counters in the loaded save by walking group, sub-group and name, without creating what
 * is missing.
 */
#include "orvane/cloud/splittests/SavedStatistics.hpp"

#include "orvane/common/settings/CommonSaveManager.hpp"

namespace orvane::cloud {

common::CommonSaveHolder* SavedStatistics::Save() {
  common::CommonSaveManager* manager = common::CommonSaveManager::Instance();
  return manager ? manager->SaveHolder() : nullptr;
}

// The first group of the given type decides: if it lacks the sub-group, the result is null even
// when a later group has the same type. Likewise only the first matching sub-group is asked for
// the name.
const common::Statistic* SavedStatistics::Find(common::GameplayStatistics& statistics, std::string_view outer,
                                               std::string_view inner, std::string_view name) {
  for (common::StatisticsHolderOuter& group : statistics.OuterStatisticsHolders) {
    if (group.Type != outer) continue;
    for (common::StatisticsHolderInner& list : group.InnerStatistics)
      if (list.Type == inner) return list.Find(name);
    return nullptr;
  }
  return nullptr;
}

// An absent counter and one stored as 0 give the same result.
std::int64_t SavedStatistics::Read(common::CommonSaveHolder* save, std::string_view outer,
                                   std::string_view inner, std::string_view name) {
  const common::Statistic* statistic = save ? Find(save->GameStatistics(), outer, inner, name) : nullptr;
  return statistic ? statistic->StatValue : 0;
}

}  // namespace orvane::cloud
