#pragma once

namespace rooms {
struct Player;
}

namespace orvane::gralmok {

// The order of scoreboards and of the choice of team leaders: higher score
// first, then lower actor number; an absent participant after every other.
struct ScoreComparer {
  // Negative when a goes first, positive when b does.
  static int Compare(const rooms::Player* a, const rooms::Player* b);
  bool operator()(const rooms::Player* a, const rooms::Player* b) const { return Compare(a, b) < 0; }
};

}  // namespace orvane::gralmok
