#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/common/services/Statistic.hpp"

namespace orvane::common {

namespace statistics {

// The first holder of that type (case-sensitive), or null.
template <class H>
const H* FindHolder(const std::vector<H>& holders, std::string_view type) {
  for (const H& holder : holders)
    if (holder.Type == type) return &holder;
  return nullptr;
}

// The first holder of that type, appended empty when missing.
template <class H>
H& GetOrAddHolder(std::vector<H>& holders, std::string_view type) {
  for (H& holder : holders)
    if (holder.Type == type) return holder;
  return holders.emplace_back(std::string(type));
}

}  // namespace statistics

// The counter operations of a two-level record (`Self::OuterStatisticsHolders`:
// outer holders by type, inner holders by type, counters by name). Every
// operation but the two lookups below creates whatever it reaches at 0, a read
// included, so a counter once read is written into the next save. The
// 32-bit forms sign-extend what they store and return the low 32 bits.
// Cost: three linear walks with string comparison; no allocation once the
// counter exists.
template <class Self>
struct StatisticsRecord {
  static constexpr std::string_view TOTAL = Statistic::TOTAL;

  // The outer holder of that type, appended when missing.
  auto& operator[](std::string_view outerType) {
    return statistics::GetOrAddHolder(static_cast<Self&>(*this).OuterStatisticsHolders, outerType);
  }
  Statistic& Stat(std::string_view name, std::string_view outerType = TOTAL,
                  std::string_view innerType = TOTAL) {
    return (*this)[outerType][innerType][name];
  }

  int GetStat(std::string_view name, std::string_view outerType = TOTAL, std::string_view innerType = TOTAL) {
    return statistics::Low32(GetStatLong(name, outerType, innerType));
  }
  std::int64_t GetStatLong(std::string_view name, std::string_view outerType = TOTAL,
                           std::string_view innerType = TOTAL) {
    return Stat(name, outerType, innerType).StatValue;
  }
  void SetStat(std::string_view name, int value, std::string_view outerType = TOTAL,
               std::string_view innerType = TOTAL) {
    SetStatLong(name, value, outerType, innerType);
  }
  void SetStatLong(std::string_view name, std::int64_t value, std::string_view outerType = TOTAL,
                   std::string_view innerType = TOTAL) {
    Stat(name, outerType, innerType).StatValue = value;
  }
  int AddToStat(std::string_view name, int delta, std::string_view outerType = TOTAL,
                std::string_view innerType = TOTAL) {
    return statistics::Low32(AddToStatLong(name, delta, outerType, innerType));
  }
  std::int64_t AddToStatLong(std::string_view name, std::int64_t delta, std::string_view outerType = TOTAL,
                             std::string_view innerType = TOTAL) {
    return statistics::Add(Stat(name, outerType, innerType), delta);
  }

  // Read-only lookups for readers that must not change the save (split-test
  // conditions): nothing is created; a missing counter is null or `fallback`.
  const Statistic* FindStat(std::string_view name, std::string_view outerType = TOTAL,
                            std::string_view innerType = TOTAL) const {
    const auto* outer =
        statistics::FindHolder(static_cast<const Self&>(*this).OuterStatisticsHolders, outerType);
    const auto* inner = outer ? statistics::FindHolder(outer->InnerStatistics, innerType) : nullptr;
    return inner ? inner->Find(name) : nullptr;
  }
  std::int64_t PeekStatLong(std::string_view name, std::string_view outerType = TOTAL,
                            std::string_view innerType = TOTAL, std::int64_t fallback = 0) const {
    const Statistic* statistic = FindStat(name, outerType, innerType);
    return statistic ? statistic->StatValue : fallback;
  }
};

// The inner-holder lookup of an outer holder (`Self::InnerStatistics`).
template <class Self>
struct StatisticsHolderOuterOps {
  // The inner holder of that type, appended empty when missing.
  auto& operator[](std::string_view innerType) {
    return statistics::GetOrAddHolder(static_cast<Self&>(*this).InnerStatistics, innerType);
  }
};

}  // namespace orvane::common
