#pragma once
#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

// Keeps the players' kill scores. The networking layer installs the room's
// keeper at start-up; without one, kills are scored nowhere.
class IKillScores {
 public:
  virtual ~IKillScores() = default;
  // One more player kill for the killer's owner.
  virtual void CreditKill(common::CharacterCache& killer) = 0;

  // The keeper of the current world, or null.
  static IKillScores* Current();
  // Null removes it; the keeper must outlive its installation.
  static void Install(IKillScores* keeper);
};

}  // namespace orvane::gralmok
