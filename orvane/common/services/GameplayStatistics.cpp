#include "orvane/common/services/GameplayStatistics.hpp"

#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::common {
namespace {

template <class H>
const DocumentKey<H>& TypeKey() {
  static const auto key = DocumentKey<H>().Part({"Type"}, &H::Type);
  return key;
}

template <class H>
H& FindOrAppend(std::vector<H>& holders, std::string_view type) {
  for (H& holder : holders)
    if (holder.Type == type) return holder;
  H& added = holders.emplace_back();
  added.Type = std::string(type);
  return added;
}

}  // namespace

Statistic& GameplayStatistics::GetOrAdd(std::string_view outerType, std::string_view innerType,
                                        std::string_view statName) {
  StatisticsHolderOuter& outer = FindOrAppend(OuterStatisticsHolders, outerType);
  return FindOrAppend(outer.InnerStatistics, innerType).GetOrAdd(statName);
}

const DocumentFields<StatisticsHolderInner>& StatisticsHolderInner::Document() {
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
