#pragma once
#include "orvane/common/core/Seam.hpp"

namespace orvane::gralmok {

// The saved counts of the player's hunted animals and killed enemies. The
// statistics layer installs them at start-up; without it both read 0.
class IGameplayStatisticsCounts : public common::Seam<IGameplayStatisticsCounts> {
 public:
  virtual ~IGameplayStatisticsCounts() = default;
  virtual int GetHuntedAnimalsCount() = 0;
  virtual int GetKilledEnemiesCount() = 0;
};

}  // namespace orvane::gralmok
