#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/ModifierEffect.hpp"

namespace orvane::common {

class IStatsProvider;
class Modifier;

// Changes the target's health every frame while its modifier is on: a rate
// from the skill's number times a stat of the source (so the caster's stats
// steer it from the next frame on), or a fixed rate. A negative rate drains.
class RegenerationBoostEffect : public ModifierEffect {
 public:
  RegenerationBoostEffect() = default;
  // Settings only: a copy holds no run of its own.
  RegenerationBoostEffect(const RegenerationBoostEffect& o)
      : ModifierEffect(o),
        useParameters(o.useParameters),
        effectValuePerSecName(o.effectValuePerSecName),
        effectBaseParameter(o.effectBaseParameter),
        regenerationPerSecond(o.regenerationPerSecond) {}
  RegenerationBoostEffect& operator=(const RegenerationBoostEffect&) = delete;

  bool useParameters = true;
  std::string effectValuePerSecName;
  std::string effectBaseParameter;
  float regenerationPerSecond = 25.0f;

  // The rate of the last frame.
  float CurrentPerSecond() const { return currentPerSecond_; }

 protected:
  void OnAdd(const CharacterStats&, CharacterStats&, const ActionParams* params) override;
  void OnRemove(const CharacterStats&, CharacterStats&, const ActionParams*) override;
  void OnRecycle() override;

 private:
  engine::Routine ModifyHealth();
  void ApplyRegeneration();
  // The skill's number times the source's stat, looked up again only when
  // one of them may have moved: the numbers' stamp, the source's stats
  // provider or a change it announces, or the names asked for.
  float RateFromParameters();
  // Listens to the stats of `provider` (null: to none) in place of the
  // ones listened to before.
  void FollowStats(IStatsProvider* provider);
  void HandleStatsChanged(IStatsProvider*) { rateKnown_ = false; }

  // The context, read through the modifier that holds it (a re-added
  // modifier holds the newer one).
  const ActionParams* Context() const;

  // The rate as last looked up and what it was looked up from. A list's
  // stamp names its content, whichever list holds it (0: no numbers).
  bool rateKnown_ = false;
  float rate_ = 0.0f;
  std::uint64_t rateStamp_ = 0;
  std::string numberName_;
  std::string statName_;

  // The source's stats provider listened to, and the same as a component
  // while it lives: a rate read from a provider whose changes are not heard
  // is not kept.
  IStatsProvider* statsProvider_ = nullptr;
  engine::Ref<engine::Component> statsComponent_;
  engine::CallbackId statsSubscription_ = 0;

  engine::Ref<Modifier> modifier_;
  engine::Ref<CharacterCache> targetCache_;
  engine::Ref<HealthController> healthController_;
  float currentPerSecond_ = 0.0f;
  engine::RoutineHandle regenerationRoutine_;

  ENGINE_FIELDS_WITH_BASE(RegenerationBoostEffect, ModifierEffect, useParameters, effectValuePerSecName,
                          effectBaseParameter, regenerationPerSecond)
};

}  // namespace orvane::common
