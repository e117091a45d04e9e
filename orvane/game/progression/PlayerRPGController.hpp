#pragma once

namespace orvane::gralmok {

// The player's progression model. Until progression comes in full it holds
// the experience level only (1 for a new player).
class PlayerRPGController {
 public:
  int Level() const { return level_; }
  void SetLevel(int level) { level_ = level; }

 private:
  int level_ = 1;
};

}  // namespace orvane::gralmok
