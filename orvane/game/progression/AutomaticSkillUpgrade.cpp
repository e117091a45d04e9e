/*
 * Spends gems on skill levels and changes the active skills on a timer. A target skill is kept
 * until BuySkillLevel succeeds; then the slots are reshuffled and another target is drawn. Gem
 * changes arrive through OnCurrencyChange, and buying_ turns away an attempt nested inside a
 * running purchase.
 */
#include "orvane/game/progression/AutomaticSkillUpgrade.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/fighting/SkillTreeNode.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AutomaticSkillUpgrade);
ENGINE_TYPE(AutomaticSkillUpgrade);

void AutomaticSkillUpgrade::OnCreate() {
  rpgController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  skillController_ = engine::Ref<SkillController>(GetComponent<SkillController>());
}

void AutomaticSkillUpgrade::OnStart() {
  TryUpgrade();
  ShuffleActiveSkills();
}

void AutomaticSkillUpgrade::OnEnable() {
  if (rpgController_)
    currencyId_ = rpgController_->OnCurrencyChange.Add(this, &AutomaticSkillUpgrade::OnCurrencyChange);
}

void AutomaticSkillUpgrade::OnDisable() {
  if (rpgController_ && PlayerSaveManager::hasInstance())
    rpgController_->OnCurrencyChange.Remove(currencyId_);
  currencyId_ = 0;
}

void AutomaticSkillUpgrade::OnFrame() {
  changeTimer_ += GetWorld().GetTime().deltaTime;
  if (changeTimer_ <= SkillChangeCooldown) return;
  // The overshoot is dropped: with a cooldown of 10, a timer at 10.02 restarts from 0, not from
  // 0.02.
  changeTimer_ = 0.0f;
  ShuffleActiveSkills();
}

void AutomaticSkillUpgrade::OnCurrencyChange(const std::string& name, int /*value*/) {
  if (name == "gems") TryUpgrade();
}

void AutomaticSkillUpgrade::TryUpgrade() {
  if (!rpgController_ || buying_) return;
  if (targetSkill_.empty()) PickTargetSkill();
  if (targetSkill_.empty()) return;
  buying_ = true;
  const bool bought = rpgController_->BuySkillLevel(targetSkill_);
  buying_ = false;
  if (!bought) return;
  // Shuffling after the purchase lets a skill it has just unlocked take a slot at once, without
  // waiting for the timer.
  ShuffleActiveSkills();
  PickTargetSkill();
  TryUpgrade();
}

void AutomaticSkillUpgrade::PickTargetSkill() {
  const std::vector<std::string> candidates = rpgController_->GetUpgradableSkills();
  // The old target stays when nothing can be raised, so TryUpgrade tries that skill again and
  // stops when the purchase fails.
  if (candidates.empty()) return;
  // The size itself is passed as the upper end, so the index relies on Range leaving that end out.
  targetSkill_ = candidates[static_cast<std::size_t>(
      engine::World::Get().GetRandom().Range(0, static_cast<int>(candidates.size())))];
}

void AutomaticSkillUpgrade::ShuffleActiveSkills() {
  const int trees = static_cast<int>(SkillTreeController::Instance()->SkillTrees().size());
  for (int i = 0; i < trees; ++i) SetRandomActiveSkill(i);
}

void AutomaticSkillUpgrade::SetRandomActiveSkill(int treeIndex) {
  SkillController* skills = skillController_.Get();
  if (!skills || !rpgController_) return;
  const std::vector<std::string> candidates = rpgController_->GetUnlockedSkillsInTree(treeIndex);
  if (candidates.empty()) return;
  const std::string& id = candidates[static_cast<std::size_t>(
      engine::World::Get().GetRandom().Range(0, static_cast<int>(candidates.size())))];
  // Slots count from one above the tree index, so tree 0 fills slot 1. An id without a node leaves
  // the slot unchanged.
  if (const SkillTreeNode* node = SkillTreeController::Instance()->FindSkillNode(id))
    skills->SetActiveSkill(treeIndex + 1, node->Template());
}

}  // namespace orvane::gralmok
