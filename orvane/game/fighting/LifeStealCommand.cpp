/*
 * Turns a hit into healing for the attacker: OnExecute notes both characters, asks DamageWorth for
 * the value of the hit and restores the share that the life steal parameter gives. Missing skill
 * data brings the heal down to 0, and a victim without stats counts as having no defence.
 */
#include "orvane/game/fighting/LifeStealCommand.hpp"

#include "log/Log.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/SkillConsts.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"
#include "orvane/game/fighting/SkillDamageCommand.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LifeStealCommand);
ENGINE_TYPE(LifeStealCommand);

void LifeStealCommand::OnExecute(const common::ActionParamsPtr& params) {
  if (!params) return;
  // Both are set before DamageWorth runs, since it reads the defence through victim_ and not from
  // params.
  attacker_ = params->SourceCache();
  victim_ = params->TargetCache();
  const float worth = DamageWorth(*params);
  const SkillData* skill = params->GetAsset<SkillData>(SkillData::SKILL_CONFIG);
  const SkillParameterData* steal = SkillDamageCommand::FindSkillParameter(lifeStealParamName, skill);
  // The share is the base value, whatever the skill's level.
  const float fraction = steal ? steal->baseValue.Value() : 0.0f;
  common::CharacterCache* attacker = attacker_.Get();
  if (auto* health = attacker ? attacker->GetCachedComponent<common::HealthController>() : nullptr)
    health->Restore(worth * fraction);
}

float LifeStealCommand::DamageWorth(const common::ActionParams& params) const {
  float base = 0.0f;
  params.TryGetFloat(damageName, base);
  const SkillData* skill = params.GetAsset<SkillData>(SkillData::SKILL_CONFIG);
  const SkillParameterData* parameter = SkillDamageCommand::FindSkillParameter(damageName, skill);
  if (!parameter) {
    logging::Warn("actions", "Missing parameter with name {} in object {}", damageName,
                  const_cast<LifeStealCommand*>(this)->GetObject().Name());
    return 0.0f;
  }
  std::int32_t level = 0;
  params.TryGetInt(common::SkillConsts::SKILL_LEVEL, level);
  // With a stat of 50, a parameter value of 1.2 and a defence of 0.25 the hit is worth 60 - 15 =
  // 45; a share of 0.1 then heals 4.5.
  float worth = base * parameter->GetValue(level);
  common::CharacterCache* victim = victim_.Get();
  if (auto* provider = victim ? victim->GetCachedComponent<common::IStatsProvider>() : nullptr)
    if (const common::CharacterStats* stats = provider->GetStats())
      if (const common::StatData* defence = stats->GetStat(defenceName)) worth -= defence->Value() * worth;
  return worth;
}

}  // namespace orvane::gralmok
