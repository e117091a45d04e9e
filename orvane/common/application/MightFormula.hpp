#pragma once
#include <algorithm>

namespace orvane::common {

class MightFormula {
 public:
  // Expected damage per second times the health that defense stretches.
  static float Compute(float health, float defense, float damage, float criticalChance, float criticalDamage,
                       float attackSpeed) {
    const float d = std::max(0.001f, 1.0f - defense);
    const float c = (1.0f - criticalChance) + criticalChance * criticalDamage;
    return c * damage * attackSpeed * (health / d);
  }
};

}  // namespace orvane::common
