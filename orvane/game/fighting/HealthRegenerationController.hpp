#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/IMainPlayerProgress.hpp"

namespace orvane::gralmok {

// Heals a character this phone owns: once minTimeToStartRegeneration seconds
// have passed since the last damage, every timeBetweenRegenerations seconds
// it restores `regeneration` percent of the maximum per second elapsed. The
// clock is the room's server time while connected (so a record copied from
// another phone compares), else game time. The local player's character is
// also healed to full at each of its level-ups.
class HealthRegenerationController : public engine::Component {
 public:
  HealthRegenerationController() = default;
  HealthRegenerationController(const HealthRegenerationController& o)
      : Component(o),
        minTimeToStartRegeneration(o.minTimeToStartRegeneration),
        timeBetweenRegenerations(o.timeBetweenRegenerations),
        regeneration(o.regeneration) {}
  HealthRegenerationController& operator=(const HealthRegenerationController& o) {
    minTimeToStartRegeneration = o.minTimeToStartRegeneration;
    timeBetweenRegenerations = o.timeBetweenRegenerations;
    regeneration = o.regeneration;
    return *this;
  }

  float Regeneration() const { return regeneration; }
  void SetRegeneration(float value) { regeneration = value; }
  double LastDamageTime() const { return lastDamageTime_; }
  // A time on the clock of the moment (server time while connected), as
  // copied from an animal's record: that clock is taken along, so that an
  // instance made before the connection does not drop the time on its next
  // enable.
  void SetLastDamageTime(double value);
  // One tick; invoked by name on a repeating timer.
  void RegularRestore();
  // The clock: server seconds while connected, game seconds otherwise.
  double Now() const;

  float minTimeToStartRegeneration = 10.0f;
  float timeBetweenRegenerations = 0.4f;
  float regeneration = 0.0f;  // percent of maximum health per second

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ScheduleRegeneration();
  void ApplyRegeneration(float percent);
  void OnHealthChanged(common::HealthController* health, float oldHealth, float newHealth);
  void OnDied(common::HealthController* health);
  void OnLevelChange(int level);
  void TakeClock();

  engine::Ref<common::HealthController> health_;
  engine::Ref<common::CharacterCache> cache_;
  double lastDamageTime_ = 0.0;
  double lastRegenerationTime_ = 0.0;
  bool firstTickPending_ = true;
  bool useNetworkTime_ = false;
  engine::CallbackId changedId_ = 0, diedId_ = 0, levelId_ = 0;
  // The progression whose level-ups this character follows while enabled.
  IMainPlayerProgress* progress_ = nullptr;

  ENGINE_FIELDS(HealthRegenerationController, minTimeToStartRegeneration, timeBetweenRegenerations,
                regeneration)
};

}  // namespace orvane::gralmok
