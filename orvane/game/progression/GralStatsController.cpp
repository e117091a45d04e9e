/*
 * Passes two character stats on to the components that use them: health regeneration to its
 * controller, and attack speed to the skill in the attack slot. ApplyStats pushes both, while the
 * start and a skill change in that slot push the attack speed alone. Components are looked up
 * through the character cache at each use, and a missing one is skipped.
 */
#include "orvane/game/progression/GralStatsController.hpp"

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"
#include "orvane/game/fighting/HealthRegenerationController.hpp"
#include "orvane/game/fighting/SkillController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralStatsController);
ENGINE_TYPE(GralStatsController);

void GralStatsController::OnEnable() {
  if (common::CharacterCache* cache = Cache())
    if (auto* skills = cache->GetCachedComponent<SkillController>())
      slotId_ = skills->ActiveSkillSet.Add(this, &GralStatsController::RefreshAttackSpeedForSlot);
}

void GralStatsController::OnDisable() {
  if (common::CharacterCache* cache = Cache())
    if (auto* skills = cache->GetCachedComponent<SkillController>()) skills->ActiveSkillSet.Remove(slotId_);
  slotId_ = 0;
}

// The skills are set up by then.
void GralStatsController::OnStart() { ApplyAttackSpeed(); }

void GralStatsController::ApplyStats() {
  // The base class applies its own stats first; the two below come on top.
  StatsController::ApplyStats();
  common::CharacterCache* cache = Cache();
  const common::CharacterStats* stats = ProviderStats();
  if (cache && stats)
    if (const common::StatData* regeneration = stats->GetStat(healthRegenerationName))
      if (auto* regenerator = cache->GetCachedComponent<HealthRegenerationController>())
        regenerator->SetRegeneration(regeneration->Value());
  ApplyAttackSpeed();
}

void GralStatsController::RefreshAttackSpeedForSlot(Skill* /*skill*/, int slot) {
  // Changes in other slots are ignored: with `attackSkillSlot` at 0, a new skill in slot 2 does
  // nothing here.
  if (slot == attackSkillSlot) ApplyAttackSpeed();
}

void GralStatsController::ApplyAttackSpeed() {
  common::CharacterCache* cache = Cache();
  const common::CharacterStats* stats = ProviderStats();
  const common::StatData* speed = stats ? stats->GetStat(attackSpeedName) : nullptr;
  auto* skills = cache ? cache->GetCachedComponent<SkillController>() : nullptr;
  // If the stat or the skill controller is missing, the skill keeps the speed it has.
  if (!speed || !skills) return;
  if (Skill* skill = skills->SkillAt(attackSkillSlot)) skill->ApplyExecutionSpeed(speed->Value());
}

}  // namespace orvane::gralmok
