#pragma once
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/characters/StatData.hpp"

namespace orvane::common {

// A character's stats, in order.
struct CharacterStats {
  std::vector<StatData>& Stats() { return stats; }
  const std::vector<StatData>& Stats() const { return stats; }

  // The first stat of that name (ordinal comparison), or null.
  StatData* GetStat(std::string_view statName) {
    for (StatData& s : stats)
      if (s.name == statName) return &s;
    return nullptr;
  }
  const StatData* GetStat(std::string_view statName) const {
    return const_cast<CharacterStats*>(this)->GetStat(statName);
  }
  CharacterStats Clone() const { return *this; }
  // Becomes a copy of `other`, reusing its own storage (no allocation once
  // the lists have their size).
  void CopyFrom(const CharacterStats& other) { stats = other.stats; }

  std::vector<StatData> stats;

  ENGINE_FIELDS(CharacterStats, stats)
};

}  // namespace orvane::common
