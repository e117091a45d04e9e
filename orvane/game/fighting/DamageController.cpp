#include "orvane/game/fighting/DamageController.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/fighting/IExpMediator.hpp"
#include "orvane/game/fighting/IKillScores.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::gralmok {

using common::CharacterCache;
using common::DamageDealerShare;
using common::HealthController;

ENGINE_COMPONENT(DamageController);
ENGINE_TYPE(DamageController);

namespace {
float GameTime(engine::Component& c) { return static_cast<float>(c.GetWorld().GetTime().time); }
int ViewIdOf(CharacterCache* cache) {
  const rooms::NetworkViewComponent* view =
      cache ? cache->GetCachedComponent<rooms::NetworkViewComponent>() : nullptr;
  return view ? view->ViewID() : -1;
}
}  // namespace

void DamageController::OnCreate() {
  cache_ = GetComponent<CharacterCache>();
  health_ = MediatedComponent();
  common::CharacterCaches::Instance()->OnPlayerCacheRemoved.Add(this, &DamageController::RemoveDealer);
}

void DamageController::OnStart() { StartRoutine(ManageDamageDealers()); }

void DamageController::OnFrame() {
  if (CharacterCache* cache = cache_.Get()) isMine_ = cache->IsMine();
}

void DamageController::Subscribe() {
  HealthController* health = health_.Get();
  if (!health) return;
  diedId_ = health->Died.Add(this, &DamageController::OnOwnDeath);
  changedId_ = health->HealthChanged.Add(this, &DamageController::OnOwnHealthChanged);
  revivedId_ = health->Revived.Add(this, &DamageController::OnOwnRevived);
}

void DamageController::Unsubscribe() {
  HealthController* health = health_.Get();
  if (!health) return;
  health->Died.Remove(diedId_);
  health->HealthChanged.Remove(changedId_);
  health->Revived.Remove(revivedId_);
}

void DamageController::SetDamageDealers(common::DamageDealerTablePtr table) {
  damageDealers_ = table ? std::move(table) : std::make_shared<common::DamageDealerTable>();
}

bool DamageController::IsKillingBlow(const HealthController& health, float amount) const {
  // A protected character survives the hit, so the hit did not kill.
  return health.canTakeDamage && amount >= health.CurrentHealth();
}

void DamageController::DealDamage(CharacterCache* attacker, float amount) {
  HealthController* health = health_.Get();
  if (!health) return;
  // Only the phone that owns a player decides that it dies. This phone's
  // replay of a hit on another player's copy stops short of death, and the
  // owner's health stream brings the death, once: a copy killed here would
  // be brought back by a sample the owner sent before it took the hit (or by
  // the owner not dying of it at all) and then die a second time.
  if (CharacterCache* self = cache_.Get(); self && self->IsPlayer() && !self->IsMine())
    amount = std::min(amount, std::max(0.0f, health->CurrentHealth() - kCopyHealthFloor));
  // A dead character cannot be hit again, so it earns nobody a share.
  if (attacker && attacker->IsPlayer() && health->IsAlive())
    RecordDamage(*attacker, amount, IsKillingBlow(*health, amount));
  health->Damage(amount);
}

engine::Routine DamageController::DamagePerSecond(CharacterCache* attacker, float damagePerSecond) {
  return ApplyDamagePerSec(engine::Ref<DamageController>(this), engine::Ref<CharacterCache>(attacker),
                           damagePerSecond);
}

engine::Routine DamageController::ApplyDamagePerSec(engine::Ref<DamageController> self,
                                                    engine::Ref<CharacterCache> attacker,
                                                    float damagePerSecond) {
  if (!self) co_return;
  const float period = self->damageTickPeriod;
  const float tick = damagePerSecond * period;
  for (;;) {
    DamageController* controller = self.Get();
    if (!controller) co_return;
    // An attacker that has left keeps burning the victim but earns nothing.
    controller->DealDamage(attacker.Get(), tick);
    co_await engine::WaitSeconds{period};
  }
}

void DamageController::RecordDamage(CharacterCache& attacker, float amount, bool killingBlow) {
  const float now = GameTime(*this);
  const float recorded = killingBlow ? health_->MaxHealth() : amount;
  for (common::DamageDealerEntry& e : *damageDealers_) {
    if (e.dealer.Get() != &attacker) continue;
    e.share.Damage += recorded;
    e.share.LastHitTime = now;
    e.share.WholeHealth = killingBlow;
    return;
  }
  damageDealers_->push_back({engine::Ref<CharacterCache>(&attacker),
                             DamageDealerShare(ViewIdOf(&attacker), recorded, now, killingBlow)});
}

engine::Routine DamageController::ManageDamageDealers() {
  // Ownership comes and goes (a pooled or handed-over animal), so the sweep
  // waits it out instead of ending.
  for (;;) {
    co_await engine::WaitSeconds{0.25f};
    if (isMine_) ExpireDealers(GameTime(*this));
  }
}

void DamageController::ExpireDealers(float now) {
  auto& table = *damageDealers_;
  table.erase(std::remove_if(table.begin(), table.end(),
                             [now](const common::DamageDealerEntry& e) {
                               return now - e.share.LastHitTime >= DamageDealerTimeout;
                             }),
              table.end());
}

void DamageController::RemoveDealer(CharacterCache* dealer) {
  auto& table = *damageDealers_;
  table.erase(
      std::remove_if(table.begin(), table.end(),
                     [dealer](const common::DamageDealerEntry& e) { return e.dealer.Get() == dealer; }),
      table.end());
}

void DamageController::OnOwnHealthChanged(HealthController* /*health*/, float oldHealth, float newHealth) {
  if (CharacterCache* cache = cache_.Get())
    common::Messenger<CharacterCache*, float, float>::Broadcast("OnCharacterHealthChange", cache, oldHealth,
                                                                newHealth);
}

void DamageController::OnOwnRevived(HealthController* /*health*/) {
  if (CharacterCache* cache = cache_.Get())
    common::Messenger<CharacterCache*>::Broadcast("OnCharacterRespawn", cache);
}

bool DamageController::OwnedHere() const {
  CharacterCache* self = cache_.Get();
  CharacterCache* local = common::CharacterCaches::hasInstance()
                              ? common::CharacterCaches::Instance()->GetPlayerCache()
                              : nullptr;
  const rooms::NetworkViewComponent* mine =
      self ? self->GetCachedComponent<rooms::NetworkViewComponent>() : nullptr;
  const rooms::NetworkViewComponent* theirs =
      local ? local->GetCachedComponent<rooms::NetworkViewComponent>() : nullptr;
  return mine && theirs && mine->OwnerActorNr() == theirs->OwnerActorNr();
}

void DamageController::OnOwnDeath(HealthController* /*health*/) {
  CharacterCache* self = cache_.Get();
  if (!self) return;
  common::Messenger<CharacterCache*>::Broadcast("OnCharacterDeath", self);
  if (!OwnedHere()) return;
  bool killedByPlayer = false;
  const bool victimIsPlayer = self->IsPlayer();
  // Held here: a listener paid below may replace the table.
  const common::DamageDealerTablePtr table = damageDealers_;
  for (common::DamageDealerEntry& e : *table) {
    CharacterCache* dealer = e.dealer.Get();
    if (!dealer || !dealer->IsPlayer()) continue;
    if (e.share.WholeHealth) {
      if (victimIsPlayer)
        if (IKillScores* scores = IKillScores::Current()) scores->CreditKill(*dealer);
      killedByPlayer = true;
    }
    ProcessPlayerDamageDealer(dealer, &e.share);
  }
  // This death is settled: a killing blow, counted as the whole health, must
  // not pay or score again at a later death within the timeout. The other
  // dealers' hits still count then.
  table->erase(std::remove_if(table->begin(), table->end(),
                              [](const common::DamageDealerEntry& e) { return e.share.WholeHealth; }),
               table->end());
  OnMyMainCharacterDeath.Invoke(killedByPlayer);
}

void DamageController::ProcessPlayerDamageDealer(CharacterCache* dealer, DamageDealerShare* record) {
  HealthController* health = health_.Get();
  if (!dealer || !record || !health) {
    logging::Warn("damage", "DamageController.ProcessPlayerDamageDealer - error: cache is null. Check why");
    return;
  }
  const float maxHealth = health->MaxHealth();
  // A share over a zero maximum is no share: it pays nothing.
  const float share = maxHealth > 0.0f ? std::min(record->Damage / maxHealth, 1.0f) : 0.0f;
  CharacterCache* local = common::CharacterCaches::Instance()->GetPlayerCache();
  if (dealer == local) {
    ApplyDamageShare(cache_.Get(), dealer, record->WholeHealth ? 1.0f : share, record->WholeHealth);
    return;
  }
  if (auto* holder = dealer->GetCachedComponent<common::IDamageDealersHolder>())
    if (!holder->OnCharacterDeath().Empty()) holder->OnCharacterDeath().Invoke(share, ViewIdOf(cache_.Get()));
}

void DamageController::ApplyDamageShare(CharacterCache* victim, CharacterCache* receiver, float share,
                                        bool killingBlow) {
  if (!receiver) {
    logging::Warn("damage",
                  "DamageController.ApplyDamageShare - error: expReciever is null. Need to check why");
    return;
  }
  if (auto* exp = receiver->GetCachedComponent<IExpMediator>())
    exp->OnCharacterDeath(DamageEvent(victim, receiver, share, killingBlow));
}

}  // namespace orvane::gralmok
