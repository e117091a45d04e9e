/*
 * Defines the single counter and its two list types: their document tables and the functions that
 * find, append and add. The counter operations of both list families run on these functions. The
 * two list tables share the member name Statistics but differ on a read, one merging by StatName
 * and the other replacing the list.
 */
#include "orvane/common/services/Statistic.hpp"

#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::common {

ENGINE_TYPE(Statistic);
ENGINE_TYPE(StatisticsList);
ENGINE_TYPE(StatisticsListWipeable);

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

namespace statistics {

const Statistic* Find(const std::vector<Statistic>& list, std::string_view name) {
  for (const Statistic& statistic : list)
    if (statistic.StatName == name) return &statistic;
  return nullptr;
}

// The reference points into the vector, so a later append can reallocate and invalidate it. Finish
// with it before adding another counter.
Statistic& GetOrAdd(std::vector<Statistic>& list, std::string_view name) {
  for (Statistic& statistic : list)
    if (statistic.StatName == name) return statistic;
  return list.emplace_back(std::string(name), 0);
}

// Adding 1 to the largest 64-bit value gives the smallest, where signed addition would be
// undefined.
std::int64_t Add(Statistic& statistic, std::int64_t delta) {
  // Wraps rather than overflowing: the sum is formed on the unsigned type.
  statistic.StatValue = static_cast<std::int64_t>(static_cast<std::uint64_t>(statistic.StatValue) +
                                                  static_cast<std::uint64_t>(delta));
  return statistic.StatValue;
}

// 4294967301 (2^32 + 5) gives 5, and 4294967295 gives -1.
int Low32(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

}  // namespace statistics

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
