#pragma once
#include "engine/core/Callbacks.hpp"

namespace orvane::common {

class CharacterCache;

// What locks a character onto another: the animals' navigation mover and the
// characters' target search both offer it, so behaviour code can lock and
// release a target without knowing which one it talks to.
class ITargetController {
 public:
  virtual ~ITargetController() = default;

  virtual CharacterCache* LockedTarget() const = 0;
  // Listeners add to and remove from these; several may listen at once
  // (the input, the following, the skills).
  virtual engine::Callbacks<CharacterCache*>& OnLockTargetFound() = 0;
  virtual engine::Callbacks<>& OnLockTargetLost() = 0;
  virtual void StartCheckForTarget() = 0;
  virtual void SetTarget(CharacterCache* characterCache) = 0;
  virtual void RemoveTarget() = 0;
};

}  // namespace orvane::common
