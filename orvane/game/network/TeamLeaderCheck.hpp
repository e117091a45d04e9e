#pragma once

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// Whether a character's owner leads its team, as the scoreboard, the
// heads-up display and the overhead labels mark it.
struct TeamLeaderCheck {
  // False for no character and for one without a networked owner.
  static bool IsTeamLeader(common::CharacterCache* character);
};

}  // namespace orvane::gralmok
