/*
 * Ties a damage routine to the life of a modifier: OnAdd works out the rate and starts the
 * target's DamagePerSecond on this component, and OnRemove stops it. The handle in damageRoutine_
 * links the two.
 */
#include "orvane/game/fighting/DoTDamageEffect.hpp"

#include "orvane/common/characters/IStatsProvider.hpp"
#include "orvane/game/fighting/DamageController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(DoTDamageEffect);
ENGINE_TYPE(DoTDamageEffect);

void DoTDamageEffect::OnAdd(const common::CharacterStats&, common::CharacterStats&,
                            const common::ActionParams* params) {
  if (!params) return;
  common::CharacterCache* target = params->TargetCache();
  auto* damage = target ? target->GetCachedComponent<DamageController>() : nullptr;
  if (!damage) return;
  float rate = 0.0f;
  if (const common::SkillParameters* parameters = params->GetSkillParameters())
    parameters->TryGet(dotEffectPerSecParameter, rate);
  // Without a source, a stats provider or the named stat, base stays 0 and so does the rate; 0.5
  // from the skill and a stat of 40 give 20 per second.
  float base = 0.0f;
  common::CharacterCache* source = params->SourceCache();
  if (auto* provider = source ? source->GetCachedComponent<common::IStatsProvider>() : nullptr)
    if (const common::CharacterStats* stats = provider->GetStats())
      if (const common::StatData* stat = stats->GetStat(damageParameter)) base = stat->Value();
  // Only one handle is kept, so a burn still running is stopped before its handle is overwritten.
  StopRoutine(damageRoutine_);
  damageRoutine_ = StartRoutine(damage->DamagePerSecond(source, rate * base));
}

void DoTDamageEffect::OnRemove(const common::CharacterStats&, common::CharacterStats&,
                               const common::ActionParams*) {
  StopRoutine(damageRoutine_);
  damageRoutine_ = {};
}

}  // namespace orvane::gralmok
