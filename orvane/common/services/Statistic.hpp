#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"

namespace orvane::common {

template <class T>
class DocumentFields;
template <class R>
class DocumentKey;

// One named counter of the save's statistics; 64 bits, since times in
// milliseconds are kept as counters too.
struct Statistic {
  std::string StatName;
  std::int64_t StatValue = 0;

  static const DocumentFields<Statistic>& Document();
  static const DocumentKey<Statistic>& Key();  // "StatName"

  ENGINE_FIELDS(Statistic, StatName, StatValue)
};

// Counters merged by name when a save is read.
struct StatisticsList {
  // The counter of that name, or null.
  Statistic* Find(std::string_view statName);
  // The counter of that name, appended at 0 when missing.
  Statistic& GetOrAdd(std::string_view statName);

  std::vector<Statistic> Statistics;

  static const DocumentFields<StatisticsList>& Document();

  ENGINE_FIELDS(StatisticsList, Statistics)
};

// Counters that a read replaces wholesale: the save holds exactly the
// document's counters afterwards.
struct StatisticsListWipeable {
  std::vector<Statistic> Statistics;

  static const DocumentFields<StatisticsListWipeable>& Document();

  ENGINE_FIELDS(StatisticsListWipeable, Statistics)
};

}  // namespace orvane::common
