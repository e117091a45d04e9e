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
  regenerationRoutine_ = StartRoutine(ModifyHealth());
}

void RegenerationBoostEffect::OnRemove(const CharacterStats&, CharacterStats&, const ActionParams*) {
  StopRoutine(regenerationRoutine_);
  regenerationRoutine_ = {};
}

void RegenerationBoostEffect::OnRecycle() {
  modifier_ = nullptr;
  targetCache_ = nullptr;
  healthController_ = nullptr;
  currentPerSecond_ = 0.0f;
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
  currentPerSecond_ = useParameters
                          ? GetSkillParameter(effectValuePerSecName) * GetSourceStat(effectBaseParameter)
                          : regenerationPerSecond;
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

float RegenerationBoostEffect::GetSkillParameter(std::string_view name) const {
  const ActionParams* context = Context();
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

float RegenerationBoostEffect::GetSourceStat(std::string_view name) const {
  const ActionParams* context = Context();
  CharacterCache* source = context ? context->SourceCache() : nullptr;
  IStatsProvider* provider = source ? source->GetCachedComponent<IStatsProvider>() : nullptr;
  CharacterStats* stats = provider ? provider->GetStats() : nullptr;
  const StatData* stat = stats ? stats->GetStat(name) : nullptr;
  return stat ? FloatTruncation::TruncateDecimals(stat->Value(), 4) : 0.0f;
}

}  // namespace orvane::common
