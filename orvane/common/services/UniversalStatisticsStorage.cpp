/*
 * Builds the document tables of the counters that a read replaces. The nesting matches that of the
 * gameplay counters, but the lists here carry no key, so nothing is matched with holders already
 * in memory.
 */
#include "orvane/common/services/UniversalStatisticsStorage.hpp"

#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::common {

ENGINE_TYPE(StatisticsHolderInnerWipeable);
ENGINE_TYPE(StatisticsHolderOuterWipeable);
ENGINE_TYPE(UniversalStatisticsStorage);

const DocumentFields<StatisticsHolderInnerWipeable>& StatisticsHolderInnerWipeable::Document() {
  // Must inherit the wipeable list's table: the StatisticsList one would merge counters by name.
  static const auto fields = DocumentFields<StatisticsHolderInnerWipeable>()
                                 .String("Type", &StatisticsHolderInnerWipeable::Type)
                                 .Inherit(StatisticsListWipeable::Document());
  return fields;
}

const DocumentFields<StatisticsHolderOuterWipeable>& StatisticsHolderOuterWipeable::Document() {
  using H = StatisticsHolderOuterWipeable;
  static const auto fields =
      DocumentFields<H>()
          .String("Type", &H::Type)
          .RecordList("InnerStatistics", &H::InnerStatistics, StatisticsHolderInnerWipeable::Document());
  return fields;
}

const DocumentFields<UniversalStatisticsStorage>& UniversalStatisticsStorage::Document() {
  // Rebuilding starts at this level, so a group absent from the document is gone after a read.
  static const auto fields = DocumentFields<UniversalStatisticsStorage>().RecordList(
      "OuterStatisticsHolders", &UniversalStatisticsStorage::OuterStatisticsHolders,
      StatisticsHolderOuterWipeable::Document());
  return fields;
}

}  // namespace orvane::common
