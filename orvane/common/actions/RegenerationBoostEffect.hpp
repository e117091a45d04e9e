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
  float GetSkillParameter(const ActionParams* context, std::string_view name) const;
  float GetSourceStat(const ActionParams* context, std::string_view name);
  // Listens to the stats of `provider` (null: to none) in place of the
  // ones listened to before.
  void FollowStats(IStatsProvider* provider);
  void HandleStatsChanged(IStatsProvider*) { statKnown_ = false; }

  // The context, read through the modifier that holds it (a re-added
  // modifier holds the newer one).
  const ActionParams* Context() const;

  // The skill's number as last looked up, and what it was looked up in: the
  // list's stamp and the name asked for. The list changes far less often
  // than every frame.
  mutable std::uint64_t numberStamp_ = 0;
  mutable std::string numberName_;
  mutable float number_ = 0.0f;
  mutable bool numberKnown_ = false;

  // The source's stat as last read, and whose stats it was read from: read
  // again only once that provider announces a change, another provider
  // gives the source's stats, or another stat is asked for.
  IStatsProvider* statsProvider_ = nullptr;
  engine::Ref<engine::Component> statsComponent_;  // the same, while it lives
  engine::CallbackId statsSubscription_ = 0;
  std::string statName_;
  float stat_ = 0.0f;
  bool statKnown_ = false;

  engine::Ref<Modifier> modifier_;
  engine::Ref<CharacterCache> targetCache_;
  engine::Ref<HealthController> healthController_;
  float currentPerSecond_ = 0.0f;
  engine::RoutineHandle regenerationRoutine_;

  ENGINE_FIELDS_WITH_BASE(RegenerationBoostEffect, ModifierEffect, useParameters, effectValuePerSecName,
                          effectBaseParameter, regenerationPerSecond)
};

}  // namespace orvane::common
