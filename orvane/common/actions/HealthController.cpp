#include "orvane/common/actions/HealthController.hpp"

#include <algorithm>
#include <cmath>

#include "log/Log.hpp"
#include "orvane/common/actions/ActionContexts.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"

namespace orvane::common {

ENGINE_COMPONENT(HealthController);
ENGINE_TYPE(HealthController);

void HealthController::SetCurrentHealth(float value) {
  // A NaN would pass every comparison below and then travel to the other phones.
  if (std::isnan(value)) return RefuseNaN();
  const float clamped = std::clamp(value, 0.0f, std::max(maxHealth, 0.0f));
  if (clamped == currentHealth) return;
  const float old = currentHealth;
  currentHealth = clamped;
  // Out of the way of the changes nobody hears (a regeneration's, each
  // frame, on a character without a health bar).
  if (!HealthChanged.Empty()) AnnounceChange(old, clamped);
  // A listener may have changed it again.
  if (currentHealth <= 0.0f && !isDead_) {
    Die();
  } else if (currentHealth > 0.0f && isDead_) {
    Revive();
  }
}

void HealthController::RefuseNaN() {
  logging::Warn("health", "HealthController: refused a health of NaN on {}", GetObject().Name());
}

void HealthController::AnnounceChange(float oldHealth, float newHealth) {
  HealthChanged.Invoke(this, oldHealth, newHealth);
}

void HealthController::SetMaxHealth(float value) {
  if (!std::isfinite(value) || value < 0.0f) {
    logging::Warn("health", "HealthController: refused a maximum health of {} on {}", value,
                  GetObject().Name());
    return;
  }
  const float oldMax = maxHealth;
  const float oldCurrent = currentHealth;
  maxHealth = value;
  // From a maximum of 0 there is no ratio to keep: the character stays at 0.
  SetCurrentHealth(oldMax > 0.0f ? oldCurrent / oldMax * value : 0.0f);
  MaxHealthChanged.Invoke(maxHealth);
}

void HealthController::ChangeHealth(float delta) {
  if (delta == 0.0f) return;
  SetCurrentHealth(currentHealth + delta);
}

void HealthController::OnCreate() {
  currentHealth = maxHealth;
  // Every cast on the character watches its death: room for a crowd of
  // attackers, so that one more of them allocates nothing.
  Died.Reserve(16);
  // The death's run and context, made now, so that dying allocates none.
  if (deathAction.empty()) return;
  ActionManager* manager = ActionManager::Instance();
  if (Action* tmpl = manager->GetTemplate(deathAction)) {
    manager->Reserve(tmpl, 1);
    GetWorld().Service<ActionContexts>().Reserve(1);
  }
}

void HealthController::Die() {
  isDead_ = true;
  if (!deathAction.empty()) {
    ActionManager* manager = ActionManager::Instance();
    if (Action* tmpl = manager->GetTemplate(deathAction)) {
      manager->ExecuteAction(tmpl, ActionParamsFactory::CreateActionParams(&GetObject(), &GetObject()), true);
    }
  }
  Died.Invoke(this);
}

void HealthController::Revive() {
  isDead_ = false;
  Revived.Invoke(this);
}

}  // namespace orvane::common
