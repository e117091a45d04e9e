/*
 * Changes the target's health frame by frame while its modifier is on, at a fixed rate or at a
 * skill number times a stat of the source. OnAdd starts the routine, which calls ApplyRegeneration
 * until OnRemove stops it. The computed rate is cached: RateHolds decides whether a frame may
 * reuse it, and LookUpRate works it out again and keeps a subscription to the source's stats.
 */
#include "orvane/common/actions/RegenerationBoostEffect.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"
#include "orvane/common/values/FloatTruncation.hpp"

namespace orvane::common {

ENGINE_COMPONENT(RegenerationBoostEffect);
ENGINE_TYPE(RegenerationBoostEffect);

void RegenerationBoostEffect::OnAdd(const CharacterStats&, CharacterStats&, const ActionParams* params) {
  modifier_ = GetComponent<Modifier>();
  engine::Object* target = params ? params->GetTarget() : nullptr;
  targetCache_ = target ? target->GetComponent<CharacterCache>() : nullptr;
  if (!targetCache_) {
    logging::Error("modifiers", "CharacterCache not present when applying modifier: {}", GetObject().Name());
    return;
  }
  healthController_ = targetCache_->GetCachedComponent<HealthController>();
  if (!healthController_) {
    logging::Error("modifiers", "HealthController not present when applying modifier: {}",
                   GetObject().Name());
    return;
  }
  // Adding again without a removal would otherwise leave two routines, each changing health every
  // frame.
  StopRoutine(regenerationRoutine_);
  rateKnown_ = false;
  regenerationRoutine_ = StartRoutine(ModifyHealth());
}

void RegenerationBoostEffect::OnRemove(const CharacterStats&, CharacterStats&, const ActionParams*) {
  StopRoutine(regenerationRoutine_);
  regenerationRoutine_ = {};
  FollowStats(nullptr);
}

void RegenerationBoostEffect::OnRecycle() {
  modifier_ = nullptr;
  targetCache_ = nullptr;
  healthController_ = nullptr;
  currentPerSecond_ = 0.0f;
  rateSource_ = nullptr;
  FollowStats(nullptr);  // the next stay reads its source's stats anew
}

// The loop has no exit of its own; OnRemove ends it by stopping the routine.
engine::Routine RegenerationBoostEffect::ModifyHealth() {
  for (;;) {
    ApplyRegeneration();
    co_await engine::WaitFrame{};
  }
}

void RegenerationBoostEffect::ApplyRegeneration() {
  HealthController* health = healthController_.Get();
  if (!health) return;
  currentPerSecond_ = useParameters ? RateFromParameters() : regenerationPerSecond;
  // A rate of 5 over a 0.02 s frame restores 0.1; a rate of -5 gives -0.1, passed on as 0.1
  // damage. Rate 0 takes the damage branch with 0.
  const float amount = currentPerSecond_ * GetWorld().GetTime().deltaTime;
  if (currentPerSecond_ > 0.0f)
    health->Restore(amount);
  else
    health->Damage(-amount);
}

const ActionParams* RegenerationBoostEffect::Context() const {
  const Modifier* modifier = modifier_.Get();
  return modifier ? modifier->actionParams.get() : nullptr;
}

void RegenerationBoostEffect::SetEffectValuePerSecName(std::string_view name) {
  effectValuePerSecName_.assign(name);
  // The count lets RateHolds notice a new name without comparing strings. Setting the same name
  // again costs one look-up.
  ++namesVersion_;
}

void RegenerationBoostEffect::SetEffectBaseParameter(std::string_view name) {
  effectBaseParameter_.assign(name);
  ++namesVersion_;
}

bool RegenerationBoostEffect::RateHolds(std::uint64_t stamp, const CharacterCache* source) const {
  // Without a source or a living provider the look-up runs again: the
  // source's cache may have been given a provider since.
  return rateKnown_ && stamp == rateStamp_ && namesVersion_ == rateNamesVersion_ && source &&
         rateSource_.Get() == source && statsComponent_.Get();
}

float RegenerationBoostEffect::RateFromParameters() {
  const ActionParams* context = Context();
  const SkillParameters* numbers = context ? context->GetSkillParameters() : nullptr;
  CharacterCache* source = context ? context->SourceCache() : nullptr;
  if (RateHolds(numbers ? numbers->Stamp() : 0, source)) return rate_;
  return LookUpRate(numbers, source);
}

float RegenerationBoostEffect::LookUpRate(const SkillParameters* numbers, CharacterCache* source) {
  IStatsProvider* provider = source ? source->GetCachedComponent<IStatsProvider>() : nullptr;
  // The provider listened to is the same only while it lives: a new one may
  // take a destroyed one's address.
  if (provider != statsProvider_ || (provider && !statsComponent_.Get())) FollowStats(provider);
  const std::uint64_t stamp = numbers ? numbers->Stamp() : 0;
  if (rateSource_.Get() != source) rateSource_ = source;
  // FollowStats clears rateKnown_, so this passes only with the provider unchanged. It serves a
  // source without a provider, where RateHolds fails every frame: the kept 0 spares the look-ups
  // by name.
  if (rateKnown_ && stamp == rateStamp_ && namesVersion_ == rateNamesVersion_) return rate_;

  float number = 0.0f;
  if (numbers) numbers->TryGet(effectValuePerSecName_, number);
  CharacterStats* stats = provider ? provider->GetStats() : nullptr;
  const StatData* stat = stats ? stats->GetStat(effectBaseParameter_) : nullptr;
  const float base = stat ? FloatTruncation::TruncateDecimals(stat->Value(), 4) : 0.0f;
  // A number of 0.05 and a stat of 200 give 10 health per second. A missing number or stat counts
  // as 0, so the rate is 0 too.
  rate_ = number * base;
  rateStamp_ = stamp;
  rateNamesVersion_ = namesVersion_;
  // Kept only while a change would be heard.
  rateKnown_ = !provider || statsComponent_.Get();
  return rate_;
}

void RegenerationBoostEffect::FollowStats(IStatsProvider* provider) {
  // Must come before statsProvider_ is overwritten, as the subscription belongs to the old
  // provider. A destroyed one is not touched.
  if (statsComponent_.Get()) statsProvider_->OnChange().Remove(statsSubscription_);
  statsProvider_ = provider;
  // Tells later whether the provider still lives. One that is no Component gets no subscription,
  // so its rate is worked out every frame; null ends the listening.
  statsComponent_ = dynamic_cast<engine::Component*>(provider);
  statsSubscription_ = statsComponent_.Get()
                           ? provider->OnChange().Add(this, &RegenerationBoostEffect::HandleStatsChanged)
                           : 0;
  rateKnown_ = false;
}

}  // namespace orvane::common
