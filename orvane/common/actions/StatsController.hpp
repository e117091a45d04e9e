#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// The part of a character's stats keeping that the modifier effects reach:
// the set of freeze effects now holding it.
class StatsController : public engine::Component {
 public:
  StatsController() = default;
  StatsController(const StatsController& o) : Component(o) {}
  StatsController& operator=(const StatsController&) { return *this; }

  void AddFreezeEffect(const void* effect) {
    if (!effect || IsFreezedBy(effect)) return;
    freezeEffects_.push_back(effect);
  }
  void RemoveFreezeEffect(const void* effect) {
    auto it = std::find(freezeEffects_.begin(), freezeEffects_.end(), effect);
    if (it != freezeEffects_.end()) freezeEffects_.erase(it);
  }
  bool IsFreezedBy(const void* effect) const {
    return std::find(freezeEffects_.begin(), freezeEffects_.end(), effect) != freezeEffects_.end();
  }
  std::size_t FreezeEffectCount() const { return freezeEffects_.size(); }

 private:
  // Identities only, never read through: a set of a few entries.
  std::vector<const void*> freezeEffects_;

  ENGINE_FIELDS(StatsController)
};

}  // namespace orvane::common
