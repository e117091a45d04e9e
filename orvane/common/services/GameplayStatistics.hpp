#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/services/StatisticsRecord.hpp"

namespace orvane::common {

// The counters of one sub-group.
struct StatisticsHolderInner : StatisticsList {
  StatisticsHolderInner() = default;
  explicit StatisticsHolderInner(std::string type) : Type(std::move(type)) {}

  std::string Type;

  static const DocumentFields<StatisticsHolderInner>& Document();

  ENGINE_FIELDS_WITH_BASE(StatisticsHolderInner, StatisticsList, Type)
};

// One group of sub-groups.
struct StatisticsHolderOuter : StatisticsHolderOuterOps<StatisticsHolderOuter> {
  StatisticsHolderOuter() = default;
  explicit StatisticsHolderOuter(std::string type) : Type(std::move(type)) {}

  std::string Type;
  std::vector<StatisticsHolderInner> InnerStatistics;

  static const DocumentFields<StatisticsHolderOuter>& Document();

  ENGINE_FIELDS(StatisticsHolderOuter, Type, InnerStatistics)
};

// The game's counters by group, sub-group and name; those kept without a
// group sit under "total"/"total". A read merges every level by its name.
struct GameplayStatistics : StatisticsRecord<GameplayStatistics> {
  std::vector<StatisticsHolderOuter> OuterStatisticsHolders;

  static const DocumentFields<GameplayStatistics>& Document();

  ENGINE_FIELDS(GameplayStatistics, OuterStatisticsHolders)
};

}  // namespace orvane::common
