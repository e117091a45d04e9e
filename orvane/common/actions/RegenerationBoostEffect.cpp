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
  StopRoutine(regenerationRoutine_);
  statKnown_ = false;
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
  FollowStats(nullptr);  // the next stay reads its source's stats anew
}

engine::Routine RegenerationBoostEffect::ModifyHealth() {
  for (;;) {
    ApplyRegeneration();
    co_await engine::WaitFrame{};
  }
}

void RegenerationBoostEffect::ApplyRegeneration() {
  HealthController* health = healthController_.Get();
  if (!health) return;
  if (useParameters) {
    const ActionParams* context = Context();
    currentPerSecond_ =
        GetSkillParameter(context, effectValuePerSecName) * GetSourceStat(context, effectBaseParameter);
  } else {
    currentPerSecond_ = regenerationPerSecond;
  }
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

float RegenerationBoostEffect::GetSkillParameter(const ActionParams* context, std::string_view name) const {
  const SkillParameters* numbers = context ? context->GetSkillParameters() : nullptr;
  if (!numbers) return 0.0f;
  // A list's stamp names its content, whichever list holds it.
  if (!numberKnown_ || numbers->Stamp() != numberStamp_ || name != numberName_) {
    float value = 0.0f;
    numbers->TryGet(name, value);
    number_ = value;
    numberStamp_ = numbers->Stamp();
    numberName_.assign(name);
    numberKnown_ = true;
  }
  return number_;
}

float RegenerationBoostEffect::GetSourceStat(const ActionParams* context, std::string_view name) {
  CharacterCache* source = context ? context->SourceCache() : nullptr;
  IStatsProvider* provider = source ? source->GetCachedComponent<IStatsProvider>() : nullptr;
  // The provider listened to is the same only while it lives: a new one may
  // take a destroyed one's address.
  if (provider != statsProvider_ || (provider && !statsComponent_.Get())) FollowStats(provider);
  if (statKnown_ && name == statName_) return stat_;
  CharacterStats* stats = provider ? provider->GetStats() : nullptr;
  const StatData* stat = stats ? stats->GetStat(name) : nullptr;
  stat_ = stat ? FloatTruncation::TruncateDecimals(stat->Value(), 4) : 0.0f;
  statName_.assign(name);
  // Kept only while a change would be heard.
  statKnown_ = !provider || statsComponent_.Get();
  return stat_;
}

void RegenerationBoostEffect::FollowStats(IStatsProvider* provider) {
  if (statsComponent_.Get()) statsProvider_->OnChange().Remove(statsSubscription_);
  statsProvider_ = provider;
  statsComponent_ = dynamic_cast<engine::Component*>(provider);
  statsSubscription_ = statsComponent_.Get()
                           ? provider->OnChange().Add(this, &RegenerationBoostEffect::HandleStatsChanged)
                           : 0;
  statKnown_ = false;
}

}  // namespace orvane::common
