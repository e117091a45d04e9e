#pragma once
#include "orvane/game/fighting/DamageEvent.hpp"

namespace orvane::gralmok {

// The experience side of a character, which turns kill shares into
// experience and points; the progression code implements it.
class IExpMediator {
 public:
  virtual ~IExpMediator() = default;
  virtual void OnCharacterDeath(const DamageEvent& damageEvent) = 0;
};

}  // namespace orvane::gralmok
