#include "orvane/common/services/Statistic.hpp"

#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::common {

const DocumentFields<Statistic>& Statistic::Document() {
  static const auto fields = DocumentFields<Statistic>()
                                 .String("StatName", &Statistic::StatName)
                                 .Long("StatValue", &Statistic::StatValue);
  return fields;
}

const DocumentKey<Statistic>& Statistic::Key() {
  static const auto key = DocumentKey<Statistic>().Part({"StatName"}, &Statistic::StatName);
  return key;
}

Statistic* StatisticsList::Find(std::string_view statName) {
  for (Statistic& statistic : Statistics)
    if (statistic.StatName == statName) return &statistic;
  return nullptr;
}

Statistic& StatisticsList::GetOrAdd(std::string_view statName) {
  if (Statistic* statistic = Find(statName)) return *statistic;
  return Statistics.emplace_back(Statistic{std::string(statName), 0});
}

const DocumentFields<StatisticsList>& StatisticsList::Document() {
  static const auto fields = DocumentFields<StatisticsList>().KeyedList(
      "Statistics", &StatisticsList::Statistics, Statistic::Key(), Statistic::Document());
  return fields;
}

const DocumentFields<StatisticsListWipeable>& StatisticsListWipeable::Document() {
  static const auto fields = DocumentFields<StatisticsListWipeable>().RecordList(
      "Statistics", &StatisticsListWipeable::Statistics, Statistic::Document());
  return fields;
}

}  // namespace orvane::common
