#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"

namespace orvane::common {

class CharacterCache;

// What one attacking player dealt to a character.
struct DamageDealerShare {
  DamageDealerShare() = default;
  DamageDealerShare(std::int32_t attackerViewId, float damage, float lastHitTime, bool wholeHealth)
      : AttackerViewId(attackerViewId), Damage(damage), LastHitTime(lastHitTime), WholeHealth(wholeHealth) {}

  std::int32_t AttackerViewId = 0;
  float Damage = 0.0f;
  float LastHitTime = -1.0f;  // game seconds; -1: none
  bool WholeHealth = false;   // the last hit was a killing blow, counted as the whole maximum health
};

// The share table of a damageable character: one record per dealer, found by
// a short linear walk (a fight has a handful of attackers), so recording a hit
// on a known dealer allocates nothing.
struct DamageDealerEntry {
  engine::Ref<CharacterCache> dealer;
  DamageDealerShare share;
};
using DamageDealerTable = std::vector<DamageDealerEntry>;
using DamageDealerTablePtr = std::shared_ptr<DamageDealerTable>;

}  // namespace orvane::common
