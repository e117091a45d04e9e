#include "orvane/game/progression/GralStatsController.hpp"

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/IStatsProvider.hpp"
#include "orvane/game/fighting/SkillController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralStatsController);

namespace {
template <class T>
T* OnCharacter(const engine::Component& c) {
  auto* cache = c.GetComponent<common::CharacterCache>();
  return cache ? cache->GetCachedComponent<T>() : nullptr;
}
}  // namespace

void GralStatsController::OnEnable() {
  if (auto* stats = OnCharacter<common::IStatsProvider>(*this))
    statsId_ = stats->OnChange().Add(this, &GralStatsController::HandleStatsChanged);
  if (auto* skills = OnCharacter<SkillController>(*this))
    slotId_ = skills->ActiveSkillSet.Add(this, &GralStatsController::RefreshAttackSpeedForSlot);
}

void GralStatsController::OnDisable() {
  if (auto* stats = OnCharacter<common::IStatsProvider>(*this)) stats->OnChange().Remove(statsId_);
  if (auto* skills = OnCharacter<SkillController>(*this)) skills->ActiveSkillSet.Remove(slotId_);
  statsId_ = slotId_ = 0;
}

// The skills are set up by then.
void GralStatsController::OnStart() { ApplyAttackSpeed(); }

void GralStatsController::HandleStatsChanged(common::IStatsProvider* /*provider*/) { ApplyAttackSpeed(); }

void GralStatsController::RefreshAttackSpeedForSlot(Skill* /*skill*/, int slot) {
  if (slot == attackSkillSlot) ApplyAttackSpeed();
}

void GralStatsController::ApplyAttackSpeed() {
  auto* provider = OnCharacter<common::IStatsProvider>(*this);
  const common::CharacterStats* stats = provider ? provider->GetStats() : nullptr;
  const common::StatData* speed = stats ? stats->GetStat(attackSpeedName) : nullptr;
  auto* skills = OnCharacter<SkillController>(*this);
  if (!speed || !skills) return;
  if (Skill* skill = skills->SkillAt(attackSkillSlot)) skill->ApplyExecutionSpeed(speed->Value());
}

}  // namespace orvane::gralmok
