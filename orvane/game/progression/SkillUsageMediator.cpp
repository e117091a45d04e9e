/*
 * Adds one to a skill's saved cast count whenever the mediated controller reports a cast. At its
 * start the component destroys itself on a character that is not the local player's.
 */
#include "orvane/game/progression/SkillUsageMediator.hpp"

#include "engine/core/Object.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillUsageMediator);
ENGINE_TYPE(SkillUsageMediator);

// By its first frame the character's networked view knows its owner.
void SkillUsageMediator::OnStart() {
  auto* cache = GetComponent<common::CharacterCache>();
  if (!cache || !cache->IsMine()) engine::Destroy(this, 0.0f);
}

void SkillUsageMediator::Subscribe() {
  if (GralSkillController* skills = MediatedComponent())
    castId_ = skills->SkillCast.Add(this, &SkillUsageMediator::CountCast);
}

void SkillUsageMediator::Unsubscribe() {
  if (GralSkillController* skills = GetComponent<GralSkillController>()) skills->SkillCast.Remove(castId_);
  castId_ = 0;
}

void SkillUsageMediator::CountCast(const std::string& skillID) {
  auto* cache = GetComponent<common::CharacterCache>();
  // Tested again here because a cast can be reported before OnStart has run.
  if (!cache || !cache->IsMine()) return;
  if (PlayerSaveHolder* save = PlayerSaveManager::Instance()->SaveHolder()) {
    // Taken by reference, so the new count lands in the save's own entry; a copy would lose it.
    SkillUsageData& entry = save->SkillUsageStatistics()[skillID];
    entry.CastCount.SetValue(entry.CastCount.Value() + 1);
  }
}

}  // namespace orvane::gralmok
