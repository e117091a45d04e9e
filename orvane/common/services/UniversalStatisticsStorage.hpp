#pragma once
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/services/Statistic.hpp"

namespace orvane::common {

struct StatisticsHolderInnerWipeable : StatisticsListWipeable {
  std::string Type;

  static const DocumentFields<StatisticsHolderInnerWipeable>& Document();

  ENGINE_FIELDS_WITH_BASE(StatisticsHolderInnerWipeable, StatisticsListWipeable, Type)
};

struct StatisticsHolderOuterWipeable {
  std::string Type;
  std::vector<StatisticsHolderInnerWipeable> InnerStatistics;

  static const DocumentFields<StatisticsHolderOuterWipeable>& Document();

  ENGINE_FIELDS(StatisticsHolderOuterWipeable, Type, InnerStatistics)
};

// Counters by group and sub-group that a read rebuilds at every level, so
// the save holds exactly what the document held (the in-house adverts'
// display counts: one group per advertised game, one sub-group per advert).
struct UniversalStatisticsStorage {
  std::vector<StatisticsHolderOuterWipeable> OuterStatisticsHolders;

  static const DocumentFields<UniversalStatisticsStorage>& Document();

  ENGINE_FIELDS(UniversalStatisticsStorage, OuterStatisticsHolders)
};

}  // namespace orvane::common
