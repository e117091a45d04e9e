#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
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
  // The default group and sub-group of the two-level records.
  static constexpr std::string_view TOTAL = "total";

  Statistic() = default;
  Statistic(std::string name, std::int64_t value) : StatName(std::move(name)), StatValue(value) {}

  std::string StatName;
  std::int64_t StatValue = 0;

  static const DocumentFields<Statistic>& Document();
  static const DocumentKey<Statistic>& Key();  // "StatName"

  ENGINE_FIELDS(Statistic, StatName, StatValue)
};

// The flat counter operations both list families share. Lookups take the
// first counter of an equal (case-sensitive) name; the writers never add a
// second one, so duplicates only come from a read document. The 32-bit forms
// sign-extend what they store and return the low 32 bits of what they read.
// Walks are linear: the lists hold tens of counters.
namespace statistics {

const Statistic* Find(const std::vector<Statistic>& list, std::string_view name);
// Appends the counter at 0 when missing. Allocates only then.
Statistic& GetOrAdd(std::vector<Statistic>& list, std::string_view name);
// Adds in 64-bit two's complement (wrapping) and returns the new value.
std::int64_t Add(Statistic& statistic, std::int64_t delta);
// The low 32 bits of a counter, as a signed 32-bit number.
int Low32(std::int64_t value);

}  // namespace statistics

// The flat counter operations of a list of counters (`Self::Statistics`).
template <class Self>
struct StatisticsCounters {
  // The counter of that name, appended at 0 when missing.
  Statistic& operator[](std::string_view name) { return statistics::GetOrAdd(List(), name); }
  void SetStat(std::string_view name, int value) { SetStat(name, static_cast<std::int64_t>(value)); }
  void SetStat(std::string_view name, std::int64_t value) { (*this)[name].StatValue = value; }
  int AddToStat(std::string_view name, int delta) {
    return statistics::Low32(AddToStat(name, static_cast<std::int64_t>(delta)));
  }
  std::int64_t AddToStat(std::string_view name, std::int64_t delta) {
    return statistics::Add((*this)[name], delta);
  }
  // These two never append.
  int GetStatOrDefault(std::string_view name, int fallback) const {
    const Statistic* statistic = Find(name);
    return statistic ? statistics::Low32(statistic->StatValue) : fallback;
  }
  std::int64_t GetStatOrDefault(std::string_view name, std::int64_t fallback) const {
    const Statistic* statistic = Find(name);
    return statistic ? statistic->StatValue : fallback;
  }
  const Statistic* Find(std::string_view name) const {
    return statistics::Find(static_cast<const Self&>(*this).Statistics, name);
  }

 private:
  std::vector<Statistic>& List() { return static_cast<Self&>(*this).Statistics; }
};

// Counters merged by name when a save is read.
struct StatisticsList : StatisticsCounters<StatisticsList> {
  std::vector<Statistic> Statistics;

  static const DocumentFields<StatisticsList>& Document();

  ENGINE_FIELDS(StatisticsList, Statistics)
};

// Counters that a read replaces wholesale: the save holds exactly the
// document's counters afterwards.
struct StatisticsListWipeable : StatisticsCounters<StatisticsListWipeable> {
  std::vector<Statistic> Statistics;

  static const DocumentFields<StatisticsListWipeable>& Document();

  ENGINE_FIELDS(StatisticsListWipeable, Statistics)
};

}  // namespace orvane::common
