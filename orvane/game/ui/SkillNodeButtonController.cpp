/*
 * Turns a press on a tree node into equipping and showing its skill, and picks which node shows
 * itself when enabled. Both paths end in ShowDetails, which builds a new record from the node's
 * skill and slot and hands it to the details controller. OnCreate has to run first, as it fetches
 * the player controller the other steps use.
 */
#include "orvane/game/ui/SkillNodeButtonController.hpp"

#include "engine/ui/Button.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillNodeButtonController);
ENGINE_TYPE(SkillNodeButtonController);

void SkillNodeButtonController::OnCreate() {
  rpgController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void SkillNodeButtonController::Subscribe() {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    // Removing first keeps a repeated Subscribe from adding the handler twice.
    button->onClick.RemoveOwner(this);
    button->onClick.Add(this, &SkillNodeButtonController::SetActiveSkill);
  }
  SelectIfEquipped();
}

void SkillNodeButtonController::Unsubscribe() {
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.RemoveOwner(this);
}

void SkillNodeButtonController::SetActiveSkill() {
  SkillNodeButton* node = MediatedComponent();
  if (!node) return;
  // Level 0 means not bought: the equipped skill stays as it is and the details still open.
  if (rpgController_ && rpgController_->GetSkillLevel(node->skillId) > 0)
    rpgController_->SetActiveSkill(node->slot, node->skillId);
  ShowDetails();
}

void SkillNodeButtonController::ShowDetails() {
  SkillNodeButton* node = MediatedComponent();
  SkillDetailsController* details = skillDetailsController.Get();
  if (!node || !details) return;
  details->ShowSkillDetails(SkillDetailData::Build(node->skillId, node->slot));
}

void SkillNodeButtonController::SelectIfEquipped() {
  SkillNodeButton* node = MediatedComponent();
  if (!node || !rpgController_) return;
  const std::string active = rpgController_->GetActiveSkill(node->slot);
  // With an empty slot the tree's root shows itself, but is not equipped by this.
  if (active.empty()) {
    const SkillTreeNode* treeNode = SkillTreeController::Instance()->FindSkillNode(node->skillId);
    if (treeNode && treeNode->IsRoot()) ShowDetails();
  } else if (active == node->skillId) {
    ShowDetails();
  }
}

}  // namespace orvane::gralmok
