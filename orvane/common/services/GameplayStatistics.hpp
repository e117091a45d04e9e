#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/services/Statistic.hpp"

namespace orvane::common {

// The counters of one sub-group.
struct StatisticsHolderInner : StatisticsList {
  std::string Type;

  static const DocumentFields<StatisticsHolderInner>& Document();

  ENGINE_FIELDS_WITH_BASE(StatisticsHolderInner, StatisticsList, Type)
};

// One group of sub-groups.
struct StatisticsHolderOuter {
  std::string Type;
  std::vector<StatisticsHolderInner> InnerStatistics;

  static const DocumentFields<StatisticsHolderOuter>& Document();

  ENGINE_FIELDS(StatisticsHolderOuter, Type, InnerStatistics)
};

// The game's counters by group, sub-group and name; those kept without a
// group sit under "total"/"total". A read merges every level by its name.
struct GameplayStatistics {
  static constexpr std::string_view kTotal = "total";

  // The counter, with its group and sub-group, made at 0 when missing.
  Statistic& GetOrAdd(std::string_view outerType, std::string_view innerType, std::string_view statName);

  std::vector<StatisticsHolderOuter> OuterStatisticsHolders;

  static const DocumentFields<GameplayStatistics>& Document();

  ENGINE_FIELDS(GameplayStatistics, OuterStatisticsHolders)
};

}  // namespace orvane::common
