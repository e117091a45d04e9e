#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/IDamageDealersHolder.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/AbstractMediator.hpp"

namespace orvane::gralmok {

// The one door through which damage reaches a character: lowers its health,
// keeps each attacking player's share (dropped 30 s after the dealer's last
// hit), and on the death of a character this phone owns pays every dealer
// its share of the kill and credits player kills. Health changes, deaths and
// revivals are relayed on the message bus.
class DamageController : public common::AbstractMediator<common::HealthController>,
                         public common::IDamageDealersHolder {
 public:
  static constexpr float DamageDealerTimeout = 30.0f;
  // What a hit leaves of another player's copy that it would have killed.
  static constexpr float kCopyHealthFloor = 0.01f;

  DamageController() = default;
  DamageController(const DamageController& o) : AbstractMediator(o), damageTickPeriod(o.damageTickPeriod) {}
  DamageController& operator=(const DamageController& o) {
    damageTickPeriod = o.damageTickPeriod;
    return *this;
  }

  // Records the hit when the attacker is a player, then damages; another
  // player's copy is left alive for its owner to report the death.
  void DealDamage(common::CharacterCache* attacker, float amount);
  // Not started: whoever starts it (on its own component) also stops it. The
  // first tick lands at once, then one every damageTickPeriod; it never ends
  // by itself.
  engine::Routine DamagePerSecond(common::CharacterCache* attacker, float damagePerSecond);

  const common::DamageDealerTablePtr& GetDamageDealers() const override { return damageDealers_; }
  void SetDamageDealers(common::DamageDealerTablePtr table) override;
  engine::Callbacks<float, int>& OnCharacterDeath() override { return onCharacterDeath_; }
  void ApplyDamageShare(common::CharacterCache* victim, common::CharacterCache* receiver, float share,
                        bool killingBlow) override;

  // After a locally owned character's shares are settled: whether a player
  // dealt the killing blow.
  engine::Callbacks<bool> OnMyMainCharacterDeath;

  float damageTickPeriod = 0.1f;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  static engine::Routine ApplyDamagePerSec(engine::Ref<DamageController> self,
                                           engine::Ref<common::CharacterCache> attacker,
                                           float damagePerSecond);
  engine::Routine ManageDamageDealers();
  // A hit that can land and takes all that is left.
  bool IsKillingBlow(const common::HealthController& health, float amount) const;
  void RecordDamage(common::CharacterCache& attacker, float amount, bool killingBlow);
  void ExpireDealers(float now);
  void OnOwnDeath(common::HealthController* health);
  void OnOwnHealthChanged(common::HealthController* health, float oldHealth, float newHealth);
  void OnOwnRevived(common::HealthController* health);
  bool OwnedHere() const;
  void ProcessPlayerDamageDealer(common::CharacterCache* dealer, common::DamageDealerShare* record);
  void RemoveDealer(common::CharacterCache* dealer);

  bool isMine_ = true;
  engine::Ref<common::CharacterCache> cache_;
  engine::Ref<common::HealthController> health_;
  common::DamageDealerTablePtr damageDealers_ = std::make_shared<common::DamageDealerTable>();
  engine::Callbacks<float, int> onCharacterDeath_;
  engine::CallbackId diedId_ = 0, changedId_ = 0, revivedId_ = 0;

  ENGINE_FIELDS(DamageController, damageTickPeriod)
};

}  // namespace orvane::gralmok
