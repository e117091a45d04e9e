#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/services/StatisticsRecord.hpp"

namespace orvane::common {

struct StatisticsHolderInnerWipeable : StatisticsListWipeable {
  StatisticsHolderInnerWipeable() = default;
  explicit StatisticsHolderInnerWipeable(std::string type) : Type(std::move(type)) {}

  std::string Type;

  static const DocumentFields<StatisticsHolderInnerWipeable>& Document();

  ENGINE_FIELDS_WITH_BASE(StatisticsHolderInnerWipeable, StatisticsListWipeable, Type)
};

struct StatisticsHolderOuterWipeable : StatisticsHolderOuterOps<StatisticsHolderOuterWipeable> {
  StatisticsHolderOuterWipeable() = default;
  explicit StatisticsHolderOuterWipeable(std::string type) : Type(std::move(type)) {}

  std::string Type;
  std::vector<StatisticsHolderInnerWipeable> InnerStatistics;

  static const DocumentFields<StatisticsHolderOuterWipeable>& Document();

  ENGINE_FIELDS(StatisticsHolderOuterWipeable, Type, InnerStatistics)
};

// Counters by group and sub-group that a read rebuilds at every level, so
// the save holds exactly what the document held (the in-house adverts'
// display counts: one group per advertised game, one sub-group per advert).
struct UniversalStatisticsStorage : StatisticsRecord<UniversalStatisticsStorage> {
  std::vector<StatisticsHolderOuterWipeable> OuterStatisticsHolders;

  static const DocumentFields<UniversalStatisticsStorage>& Document();

  ENGINE_FIELDS(UniversalStatisticsStorage, OuterStatisticsHolders)
};

}  // namespace orvane::common
