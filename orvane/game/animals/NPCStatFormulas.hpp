#pragma once
#include <algorithm>

namespace orvane::gralmok {

// The two level formulas of the animals, in single precision: linear growth
// from the level-1 value, scaled, then capped.
class NPCStatFormulas {
 public:
  static float StatAtLevel(int level, float multiplier, float baseValue, float valuePerLevel, float cap) {
    const float v = (static_cast<float>(level - 1) * valuePerLevel + baseValue) * multiplier;
    return std::min(v, cap);
  }
  static float KillExperience(int level, float globalKillMultiplier, float npcKillMultiplier, float base,
                              float perLevel, float cap) {
    const float v =
        (globalKillMultiplier * npcKillMultiplier) * (static_cast<float>(level - 1) * perLevel + base);
    return std::min(v, cap);
  }
};

}  // namespace orvane::gralmok
