#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

class CharacterCache;
class HealthController;

// Takes a character's damage: records each player attacker's share, lowers
// health and announces the death ("OnCharacterDeath" with the character)
// once per death. Settling the shares belongs to the fighting code.
class DamageController : public engine::Component {
 public:
  struct DamageRecord {
    engine::Ref<CharacterCache> attacker;
    int attackerViewId = 0;
    float amount = 0.0f;
    double lastHitTime = 0.0;
    bool killingBlow = false;
  };

  DamageController() = default;
  DamageController(const DamageController& o) : Component(o) {}
  DamageController& operator=(const DamageController&) { return *this; }

  void DealDamage(CharacterCache* attacker, float amount);
  const std::vector<DamageRecord>& Records() const { return records_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleDied(HealthController* health);
  void HandleRevived(HealthController* health);

  engine::Ref<CharacterCache> cache_;
  engine::Ref<HealthController> health_;
  std::vector<DamageRecord> records_;
  engine::CallbackId diedId_ = 0;
  engine::CallbackId revivedId_ = 0;

  ENGINE_FIELDS(DamageController)
};

}  // namespace orvane::common
