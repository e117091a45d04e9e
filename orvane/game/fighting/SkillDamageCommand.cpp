/*
 * Turns one executed hit into damage on the action's target. OnExecute resolves the victim,
 * ComputeDamage works out the amount, and the result is dealt, written back into the params and
 * broadcast. The victim must be stored in victimCache_ before ComputeDamage runs, because the
 * defence is looked up through that member and not through the params.
 */
#include "orvane/game/fighting/SkillDamageCommand.hpp"

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/actions/SkillConsts.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/fighting/DamageController.hpp"

namespace orvane::gralmok {

using common::CharacterCache;

ENGINE_COMPONENT(SkillDamageCommand);
ENGINE_TYPE(SkillDamageCommand);

void SkillDamageCommand::OnExecute(const common::ActionParamsPtr& params) {
  CharacterCache* victim = params->TargetCache();
  victimCache_ = victim;
  if (!victim) {
    logging::Warn("actions", "No TargetCache found!");
    return;
  }
  auto* damageController = victim->GetCachedComponent<DamageController>();
  if (!damageController) {
    logging::Warn("actions", "No HealthController found!");
    return;
  }
  attackerCache_ = params->SourceCache();
  // Computing comes before dealing, so a critical hit is announced before the victim's damage
  // controller is called.
  const float damage = ComputeDamage(*params);
  damageController->DealDamage(params->SourceCache(), damage);
  // The params and the broadcast carry the computed amount, whatever the controller does with it.
  params->Set(DAMAGE_DEALT_KEY, damage);
  common::Messenger<CharacterCache*, CharacterCache*, float>::Broadcast(
      "OnCharacterDamaged", attackerCache_.Get(), victimCache_.Get(), damage);
}

// Not a pure calculation: with canCritical set, a call draws a random number and may broadcast a
// critical hit, so calling it for a preview would have visible effects.
float SkillDamageCommand::ComputeDamage(const common::ActionParams& params) {
  float base = 0.0f;
  params.TryGetFloat(parameterName, base);
  const SkillData* skill = params.GetAsset<SkillData>(SkillData::SKILL_CONFIG);
  const SkillParameterData* parameter = FindSkillParameter(parameterName, skill);
  if (!parameter) {
    logging::Warn("actions", "Missing parameter with name {} in object {}", parameterName,
                  GetObject().Name());
    // OnExecute still deals, stores and broadcasts this zero; a missing parameter does not cancel
    // the hit.
    return 0.0f;
  }
  std::int32_t level = 0;
  params.TryGetInt(common::SkillConsts::SKILL_LEVEL, level);
  // For example, a stat of 20 and a parameter value of 1.5 give 30; a critical multiplier of 2
  // makes it 60, and a defence of 0.25 leaves 45.
  float damage = base * parameter->GetValue(level);
  if (canCritical) damage = ApplyCritical(damage, params);
  return ApplyDefence(damage, victimCache_.Get());
}

const SkillParameterData* SkillDamageCommand::FindSkillParameter(std::string_view name,
                                                                 const SkillData* skillData) {
  if (!skillData) return nullptr;
  for (const SkillParameterData& p : skillData->skillParameters)
    if (p.parameterName == name) return &p;
  return nullptr;
}

float SkillDamageCommand::ApplyCritical(float damage, const common::ActionParams& params) {
  float chance = 0.0f;
  params.TryGetFloat(criticalName, chance);
  const float roll = GetWorld().GetRandom().Value();
  // The chance must be strictly above the roll: 0.3 against a roll of 0.3 is an ordinary hit. The
  // negated form also treats a NaN chance as no critical.
  if (!(chance > roll)) return damage;
  const float multiplier = GameConfigManager::Instance()->Get<PlayerGlobalConfig>().CriticalBaseDamage();
  common::Messenger<CharacterCache*>::Broadcast("OnCharacterCriticalDamage", params.SourceCache());
  return multiplier * damage;
}

float SkillDamageCommand::ApplyDefence(float damage, CharacterCache* victim) const {
  if (!victim) return damage;
  auto* provider = victim->GetCachedComponent<common::IStatsProvider>();
  const common::CharacterStats* stats = provider ? provider->GetStats() : nullptr;
  const common::StatData* defence = stats ? stats->GetStat(defenceName) : nullptr;
  if (!defence) return damage;
  // A negative defence adds damage: -0.5 turns 60 into 90.
  const float result = damage - defence->Value() * damage;
  // A defence of 1 or more stops the hit; it must not turn it into healing.
  return result > 0.0f ? result : 0.0f;
}

}  // namespace orvane::gralmok
