#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

class CharacterCache;
struct CharacterStats;
class IStatsProvider;

// Applies the stats of the character's provider to the character whenever
// the provider announces a change: movement and turning speed to its
// movement, maximum health to its health. A stat the provider lacks leaves
// its target as it was. Subclasses apply further stats after these.
class StatsController : public engine::Component {
 public:
  StatsController() = default;
  StatsController(const StatsController& o)
      : Component(o),
        movementSpeedName(o.movementSpeedName),
        angularSpeedName(o.angularSpeedName),
        maxHealthName(o.maxHealthName) {}
  StatsController& operator=(const StatsController& o) {
    movementSpeedName = o.movementSpeedName;
    angularSpeedName = o.angularSpeedName;
    maxHealthName = o.maxHealthName;
    return *this;
  }

  void OnCreate() override;
  void OnDestroy() override;
  virtual void ApplyStats();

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

  std::string movementSpeedName = "MovementSpeed";
  std::string angularSpeedName = "AngularSpeed";
  std::string maxHealthName = "MaxHealth";

 protected:
  CharacterCache* Cache() const { return characterCache_.Get(); }
  // The provider's current stats, or null.
  CharacterStats* ProviderStats() const;

 private:
  void OnStatsChanged(IStatsProvider* provider);

  engine::Ref<CharacterCache> characterCache_;
  engine::CallbackId changeId_ = 0;
  // Identities only, never read through: a set of a few entries.
  std::vector<const void*> freezeEffects_;

  ENGINE_FIELDS(StatsController, movementSpeedName, angularSpeedName, maxHealthName)
};

}  // namespace orvane::common
