#pragma once

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// The whole experience of killing a character: an animal's from its level
// and economy, a player's from the player's level.
class KillRewards {
 public:
  // 0, with an error line, for a character that is neither.
  static int GetExpForKilling(common::CharacterCache& dead);
};

}  // namespace orvane::gralmok
