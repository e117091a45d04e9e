#include "orvane/common/actions/HealthController.hpp"

#include <algorithm>
#include <cmath>

#include "orvane/common/actions/ActionManager.hpp"

namespace orvane::common {

ENGINE_COMPONENT(HealthController);

void HealthController::ChangeHealth(float change) {
  // A NaN would slip past every comparison below and leave health unreadable.
  if (change == 0.0f || std::isnan(change)) return;
  const float old = currentHealth;
  currentHealth = std::clamp(currentHealth + change, 0.0f, maxHealth);
  if (currentHealth != old) OnHealthChanged.Invoke(this, old, currentHealth);
  if (currentHealth <= 0.0f && !dead_) {
    dead_ = true;
    if (!deathAction.empty()) {
      ActionManager* manager = ActionManager::Instance();
      if (Action* tmpl = manager->GetTemplate(deathAction)) {
        auto params = std::make_shared<ActionParams>();
        params->SetSource(&GetObject()).SetTarget(&GetObject());
        manager->ExecuteAction(tmpl, params, true);
      }
    }
    OnDied.Invoke(this);
  } else if (currentHealth > 0.0f && dead_) {
    dead_ = false;
    OnRevived.Invoke(this);
  }
}

}  // namespace orvane::common
