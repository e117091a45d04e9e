#pragma once
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/Seam.hpp"

namespace orvane::gralmok {

// Keeps the players' scores. The networking layer installs the room's
// keeper at start-up; without one, kills are scored nowhere.
class IKillScores : public common::Seam<IKillScores> {
 public:
  virtual ~IKillScores() = default;
  // One more player kill for the killer's owner.
  virtual void CreditKill(common::CharacterCache& killer) = 0;
  // Points the local player earned itself (the cooperative mode's rewards).
  virtual void AddToLocalScore(int points) = 0;
};

}  // namespace orvane::gralmok
