#pragma once
#include <functional>

namespace orvane::common {

class CharacterCache;

// What locks a character onto another: the animals' navigation mover and the
// characters' target search both offer it, so behaviour code can lock and
// release a target without knowing which one it talks to.
class ITargetController {
 public:
  using TargetFound = std::function<void(CharacterCache*)>;
  using TargetLost = std::function<void()>;

  virtual ~ITargetController() = default;

  virtual CharacterCache* LockedTarget() const = 0;
  virtual const TargetFound& OnLockTargetFound() const = 0;
  virtual void SetOnLockTargetFound(TargetFound callback) = 0;
  virtual const TargetLost& OnLockTargetLost() const = 0;
  virtual void SetOnLockTargetLost(TargetLost callback) = 0;
  virtual void StartCheckForTarget() = 0;
  virtual void SetTarget(CharacterCache* characterCache) = 0;
  virtual void RemoveTarget() = 0;
};

}  // namespace orvane::common
