#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// A character's maximum and current health, its death and revival. Every
// change goes through one rule: clamped to 0 .. maximum and announced when it
// differs; reaching 0 while alive is death (once, until a revival), rising
// above 0 while dead is revival.
class HealthController : public engine::Component {
 public:
  HealthController() = default;
  HealthController(const HealthController& o)
      : Component(o),
        canTakeDamage(o.canTakeDamage),
        maxHealth(o.maxHealth),
        currentHealth(o.currentHealth),
        deathAction(o.deathAction) {}
  HealthController& operator=(const HealthController& o) {
    canTakeDamage = o.canTakeDamage;
    maxHealth = o.maxHealth;
    currentHealth = o.currentHealth;
    deathAction = o.deathAction;
    return *this;
  }

  float MaxHealth() const { return maxHealth; }
  // Keeps the ratio of current to maximum health: HealthChanged (when the
  // value moves) comes before MaxHealthChanged.
  void SetMaxHealth(float value);
  float CurrentHealth() const { return currentHealth; }
  void SetCurrentHealth(float value);
  // 0 while the maximum is 0.
  float HealthPercentage() const { return maxHealth > 0.0f ? currentHealth * 100.0f / maxHealth : 0.0f; }
  bool IsAlive() const { return !isDead_; }

  void Damage(float amount) {
    if (canTakeDamage) ChangeHealth(-amount);
  }
  void DamagePercentage(float percent) {
    if (canTakeDamage) ChangeHealth(-percent * 0.01f * maxHealth);
  }
  // A fraction (0.25: a quarter) of what is left, not a percentage.
  void DamageRemainingPercentage(float fraction) {
    if (canTakeDamage) ChangeHealth(-currentHealth * fraction);
  }
  // Only a living character is healed this way.
  void Restore(float amount) {
    if (!isDead_) ChangeHealth(amount);
  }
  // Full health, reviving a dead character.
  void Restore() { ChangeHealth(maxHealth); }
  void RestorePercentage(float percent) {
    if (!isDead_) ChangeHealth(PositivePart(percent * 0.01f * maxHealth));
  }
  void RestorePrecentageAndRevive(float percent) { ChangeHealth(PositivePart(percent * 0.01f * maxHealth)); }
  void SetHealthPercentage(float percent) { SetCurrentHealth(percent * 0.01f * maxHealth); }

  void OnCreate() override;

  // While false, the Damage operations do nothing (healing still works).
  bool canTakeDamage = true;
  float maxHealth = 100.0f;
  float currentHealth = 100.0f;  // overwritten with maxHealth on creation
  // Path of the action template run on the character when it dies; empty: none.
  std::string deathAction;

  engine::Callbacks<HealthController*> Died;
  engine::Callbacks<HealthController*> Revived;
  engine::Callbacks<HealthController*, float, float> HealthChanged;  // (old, new)
  engine::Callbacks<float> MaxHealthChanged;

 private:
  static float PositivePart(float v) { return v > 0.0f ? v : 0.0f; }
  void ChangeHealth(float delta);
  [[gnu::noinline]] void AnnounceChange(float oldHealth, float newHealth);
  [[gnu::noinline, gnu::cold]] void RefuseNaN();
  void Die();
  void Revive();

  bool isDead_ = false;

  ENGINE_FIELDS(HealthController, canTakeDamage, maxHealth, currentHealth, deathAction)
};

}  // namespace orvane::common
