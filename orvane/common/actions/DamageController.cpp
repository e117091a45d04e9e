/*
 * Takes a hit in two steps: the attacker's record is updated first, then the health is lowered.
 * OnCreate finds the health controller, and OnEnable and OnDisable pair the subscriptions to its
 * death and revival. Records outlive the death, so listeners of the broadcast can still read them,
 * and are cleared on revival.
 */
#include "orvane/common/actions/DamageController.hpp"

#include "engine/core/World.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/NetworkView.hpp"
#include "orvane/common/core/Messenger.hpp"

namespace orvane::common {

ENGINE_COMPONENT(DamageController);

void DamageController::OnCreate() {
  cache_ = GetComponent<CharacterCache>();
  health_ = cache_ ? cache_->GetCachedComponent<HealthController>() : GetComponent<HealthController>();
}

void DamageController::OnEnable() {
  if (HealthController* h = health_.Get()) {
    diedId_ = h->OnDied.Add(this, &DamageController::HandleDied);
    revivedId_ = h->OnRevived.Add(this, &DamageController::HandleRevived);
  }
}

void DamageController::OnDisable() {
  if (HealthController* h = health_.Get()) {
    h->OnDied.Remove(diedId_);
    h->OnRevived.Remove(revivedId_);
  }
}

void DamageController::DealDamage(CharacterCache* attacker, float amount) {
  HealthController* health = health_.Get();
  if (!health) return;
  // Hits without a player attacker, and hits on a character already dead, are passed on without
  // leaving a record.
  if (attacker && attacker->IsPlayer() && health->IsAlive()) {
    DamageRecord* record = nullptr;
    for (DamageRecord& r : records_)
      if (r.attacker.Get() == attacker) record = &r;
    if (!record) {
      records_.push_back({});
      record = &records_.back();
      record->attacker = attacker;
      if (NetworkView* view = attacker->GetCachedComponent<NetworkView>())
        record->attackerViewId = view->ViewID();
    }
    // Must be worked out before Damage lowers the health. With a maximum of 100 and 30 left, a hit
    // of 40 adds 100 to the attacker's amount, while a hit of 20 adds 20.
    const bool killing = amount >= health->CurrentHealth();
    record->amount += killing ? health->MaxHealth() : amount;
    record->lastHitTime = GetWorld().GetTime().time;
    record->killingBlow = killing;
  }
  health->Damage(amount);
}

void DamageController::HandleDied(HealthController* /*health*/) {
  Messenger<CharacterCache*>::Broadcast("OnCharacterDeath", cache_.Get());
}

void DamageController::HandleRevived(HealthController* /*health*/) { records_.clear(); }

}  // namespace orvane::common
