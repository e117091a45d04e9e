#pragma once
#include "engine/core/Callbacks.hpp"
#include "orvane/common/characters/CharacterStats.hpp"

namespace orvane::common {

// Whatever gives a character's stats. Readers find it through the
// character's cache; on a modifiable character that is its ModifierController.
class IStatsProvider {
 public:
  virtual ~IStatsProvider() = default;
  // Raised by the provider after its stats changed.
  virtual engine::Callbacks<IStatsProvider*>& OnChange() = 0;
  virtual CharacterStats* GetStats() = 0;
};

}  // namespace orvane::common
