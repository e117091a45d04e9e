#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

class Action;

// A character's health. Every change goes through one rule: clamped to
// 0 .. maximum, announced when it differs; reaching 0 while alive is death
// (once, until a revival), rising above 0 while dead is revival. The
// fighting code builds regeneration and the rest on top.
class HealthController : public engine::Component {
 public:
  HealthController() = default;
  HealthController(const HealthController& o)
      : Component(o),
        maxHealth(o.maxHealth),
        currentHealth(o.currentHealth),
        canTakeDamage(o.canTakeDamage),
        deathAction(o.deathAction) {}
  HealthController& operator=(const HealthController& o) {
    maxHealth = o.maxHealth;
    currentHealth = o.currentHealth;
    canTakeDamage = o.canTakeDamage;
    deathAction = o.deathAction;
    return *this;
  }

  float MaxHealth() const { return maxHealth; }
  float CurrentHealth() const { return currentHealth; }
  bool IsAlive() const { return !dead_; }

  void Damage(float amount) {
    if (canTakeDamage) ChangeHealth(-amount);
  }
  // Only a living character is healed this way.
  void Restore(float amount) {
    if (!dead_) ChangeHealth(amount);
  }
  // Full health, reviving a dead character.
  void Restore() { ChangeHealth(maxHealth); }
  void RestorePrecentageAndRevive(float percent) {
    const float amount = percent * 0.01f * maxHealth;
    ChangeHealth(amount > 0.0f ? amount : 0.0f);
  }

  float maxHealth = 100.0f;
  float currentHealth = 100.0f;
  bool canTakeDamage = true;
  // Run on the character when it dies (path of an action template; none: nothing).
  std::string deathAction;

  engine::Callbacks<HealthController*, float, float> OnHealthChanged;
  engine::Callbacks<HealthController*> OnDied;
  engine::Callbacks<HealthController*> OnRevived;

 private:
  void ChangeHealth(float change);

  bool dead_ = false;

  ENGINE_FIELDS(HealthController, maxHealth, currentHealth, canTakeDamage, deathAction)
};

}  // namespace orvane::common
