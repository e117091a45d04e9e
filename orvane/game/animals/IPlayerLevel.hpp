#pragma once
#include "engine/core/Callbacks.hpp"

namespace orvane::gralmok {

// A player character's level as the animals read it: the progression code's
// component on every player character implements it.
class IPlayerLevel {
 public:
  virtual ~IPlayerLevel() = default;
  virtual int Level() const = 0;
  // Raised with the new level.
  virtual engine::Callbacks<int>& OnLevelChange() = 0;
};

}  // namespace orvane::gralmok
