#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/labels/InGameLabelType.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"

namespace orvane::gralmok {

// Turns what happens to a character into floating labels above it: summed
// damage and regeneration, its critical strikes, the local player's
// experience gains and level-ups. Health changes are summed and shown at
// most once per refresh period so heavy fire does not flood the screen.
class CharacterInGameLabelController : public engine::Component {
 public:
  CharacterInGameLabelController() = default;
  CharacterInGameLabelController(const CharacterInGameLabelController& o)
      : Component(o),
        damageRefreshTime(o.damageRefreshTime),
        regenerationRefreshTime(o.regenerationRefreshTime) {}
  CharacterInGameLabelController& operator=(const CharacterInGameLabelController&) { return *this; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The character's overhead canvas handle, looked up again while unset.
  engine::Transform* GetLabelAnchor();

  // Not wired to any event: shows "+N points" / "+N gems" gains on the local
  // player's own character.
  void HandleCurrencyChange(const std::string& currency, int value);

  float damageRefreshTime = 0.5f;        // real seconds between two damage labels
  float regenerationRefreshTime = 1.0f;  // game seconds between regeneration labels

  int PendingDamage() const { return pendingDamage_; }
  int PendingRegeneration() const { return pendingRegeneration_; }

 private:
  void HandleHealthChange(common::HealthController*, float previous, float current);
  void HandleMaxHealthChange(float) { healthTracked_ = true; }
  void HandleCriticalDamage(common::CharacterCache* dealer);
  void HandleExpChange(int exp);
  void HandleLevelChange(int level);
  void QueueGain(std::string_view name, common::InGameLabelType type, int value, int& last);
  bool IsPlayer() { return characterCache_ && characterCache_->IsPlayer(); }
  bool IsMe() { return characterCache_ && characterCache_->IsMe(); }
  // Damage is waiting and the last damage label is older than the refresh time.
  bool DamageLabelDue() const;
  engine::Routine RefreshDamage();
  engine::Routine RefreshRegeneration();

  engine::Ref<common::CharacterCache> characterCache_;
  engine::Ref<common::HealthController> health_;
  PlayerRPGController* rpgController_ = nullptr;
  engine::Ref<engine::Transform> labelAnchor_;
  int lastExp_ = -1;
  int lastPoints_ = -1;
  int lastGems_ = -1;
  int pendingDamage_ = 0;
  int pendingRegeneration_ = 0;
  engine::Routine damageRoutine_;
  engine::Routine regenerationRoutine_;
  double lastDamageLabelTime_ = -1.0;
  bool healthTracked_ = false;
  // The critical-strike listener is added on the first enable and kept
  // until the controller goes: a pooled character enabled again and again
  // would otherwise wrap a new handler on the bus each time.
  bool listensForCriticals_ = false;

  ENGINE_FIELDS(CharacterInGameLabelController, damageRefreshTime, regenerationRefreshTime)
};

}  // namespace orvane::gralmok
