#pragma once

namespace orvane::gralmok {

// Where received points and gems came from.
enum class RewardSource : int {
  NPCKill = 0,
  NPCDamage = 1,
  PlayerKill = 2,
  PlayerDamage = 3,
  LevelUp = 4,
  Purchase = 5
};

}  // namespace orvane::gralmok
