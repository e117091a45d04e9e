/*
 * Builds the document tables of the gameplay counters, one for each level of holders and one for
 * the whole record. Each table nests the one below it, and both holder levels are matched by Type,
 * so a read merges into holders already present.
 */
#include "orvane/common/services/GameplayStatistics.hpp"

#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::common {

ENGINE_TYPE(StatisticsHolderInner);
ENGINE_TYPE(StatisticsHolderOuter);
ENGINE_TYPE(GameplayStatistics);
namespace {

// Serves both holder levels, since each has a Type string; every H gets its own static key.
template <class H>
const DocumentKey<H>& TypeKey() {
  static const auto key = DocumentKey<H>().Part({"Type"}, &H::Type);
  return key;
}

}  // namespace

const DocumentFields<StatisticsHolderInner>& StatisticsHolderInner::Document() {
  // The inherited table brings the Statistics list, which merges counters by StatName.
  static const auto fields = DocumentFields<StatisticsHolderInner>()
                                 .String("Type", &StatisticsHolderInner::Type)
                                 .Inherit(StatisticsList::Document());
  return fields;
}

const DocumentFields<StatisticsHolderOuter>& StatisticsHolderOuter::Document() {
  using H = StatisticsHolderOuter;
  static const auto fields =
      DocumentFields<H>()
          .String("Type", &H::Type)
          .KeyedList("InnerStatistics", &H::InnerStatistics, TypeKey<StatisticsHolderInner>(),
                     StatisticsHolderInner::Document());
  return fields;
}

const DocumentFields<GameplayStatistics>& GameplayStatistics::Document() {
  static const auto fields = DocumentFields<GameplayStatistics>().KeyedList(
      "OuterStatisticsHolders", &GameplayStatistics::OuterStatisticsHolders, TypeKey<StatisticsHolderOuter>(),
      StatisticsHolderOuter::Document());
  return fields;
}

}  // namespace orvane::common
