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
        regenerationPerSecond(o.regenerationPerSecond),
        effectValuePerSecName_(o.effectValuePerSecName_),
        effectBaseParameter_(o.effectBaseParameter_) {}
  RegenerationBoostEffect& operator=(const RegenerationBoostEffect&) = delete;

  bool useParameters = true;
  float regenerationPerSecond = 25.0f;

  // The skill's number per second and the source's stat it is multiplied
  // by, by name. Set through these (or by data), so that a frame tells a
  // renamed one by a count rather than by comparing the names.
  const std::string& EffectValuePerSecName() const { return effectValuePerSecName_; }
  void SetEffectValuePerSecName(std::string_view name);
  const std::string& EffectBaseParameter() const { return effectBaseParameter_; }
  void SetEffectBaseParameter(std::string_view name);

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
  // one of them may have moved: the numbers' stamp, the source, the death
  // of its stats provider or a change it announces, or the names asked for.
  float RateFromParameters();
  // Whether the rate last looked up still holds for these numbers and this
  // source.
  bool RateHolds(std::uint64_t stamp, const CharacterCache* source) const;
  [[gnu::noinline]] float LookUpRate(const SkillParameters* numbers, CharacterCache* source);
  // Listens to the stats of `provider` (null: to none) in place of the
  // ones listened to before.
  void FollowStats(IStatsProvider* provider);
  void HandleStatsChanged(IStatsProvider*) { rateKnown_ = false; }

  // The context, read through the modifier that holds it (a re-added
  // modifier holds the newer one).
  const ActionParams* Context() const;

  // Data may write the names behind the setters.
  void FieldsVisited() { ++namesVersion_; }

  // Counts the changes of the names.
  std::uint32_t namesVersion_ = 1;

  // The rate as last looked up and what it was looked up from. A list's
  // stamp names its content, whichever list holds it (0: no numbers). The
  // source's cache keeps the provider it found while that lives, so an
  // unchanged source with a living provider has the same one.
  bool rateKnown_ = false;
  float rate_ = 0.0f;
  std::uint64_t rateStamp_ = 0;
  std::uint32_t rateNamesVersion_ = 0;
  engine::Ref<CharacterCache> rateSource_;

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

  // Behind what a frame reads.
  std::string effectValuePerSecName_;
  std::string effectBaseParameter_;

  ENGINE_FIELDS_WITH_BASE(RegenerationBoostEffect, ModifierEffect, useParameters, effectValuePerSecName_,
                          effectBaseParameter_, regenerationPerSecond)
};

}  // namespace orvane::common
