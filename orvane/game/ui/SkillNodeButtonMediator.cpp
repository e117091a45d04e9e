/*
 * Works out what one tree node shows from the player's progress and the screen's selection, and
 * passes the result to the node's button. Subscribe draws once and then registers the handlers;
 * after that they redraw the state or the level bar. State is computed anew each time instead of
 * being adjusted, so the order in which events arrive does not build up errors. Unsubscribe undoes
 * the registrations on the same objects.
 */
#include "orvane/game/ui/SkillNodeButtonMediator.hpp"

#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillNodeButtonMediator);
ENGINE_TYPE(SkillNodeButtonMediator);

void SkillNodeButtonMediator::OnCreate() {
  rpgController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void SkillNodeButtonMediator::Subscribe() {
  // Drawn before subscribing, to catch up with whatever changed while no handler was registered.
  RefreshState();
  RefreshProgress();
  if (rpgController_) {
    rpgController_->OnSkillLevelChange.Add(this, &SkillNodeButtonMediator::HandleSkillLevelChange);
    rpgController_->OnActiveSkillChange.Add(this, &SkillNodeButtonMediator::HandleActiveSkillChange);
    rpgController_->OnLevelChange.Add(this, &SkillNodeButtonMediator::HandleLevelChange);
    rpgController_->OnSkillClickedAsNew.Add(this, &SkillNodeButtonMediator::HandleClickedAsNew);
  }
  // Remembered separately so that Unsubscribe reaches this controller even if the public field has
  // been given another one since.
  subscribedTo_ = skillDetailsController;
  if (SkillDetailsController* details = subscribedTo_.Get())
    details->OnSkillSelected.Add(this, &SkillNodeButtonMediator::HandleSelected);
}

void SkillNodeButtonMediator::Unsubscribe() {
  // The pointer was obtained from the save manager, so it is not followed once that manager is
  // gone, as can happen at shutdown.
  if (rpgController_ && PlayerSaveManager::hasInstance()) {
    rpgController_->OnSkillLevelChange.RemoveOwner(this);
    rpgController_->OnActiveSkillChange.RemoveOwner(this);
    rpgController_->OnLevelChange.RemoveOwner(this);
    rpgController_->OnSkillClickedAsNew.RemoveOwner(this);
  }
  if (SkillDetailsController* details = subscribedTo_.Get()) details->OnSkillSelected.RemoveOwner(this);
  subscribedTo_ = engine::Ref<SkillDetailsController>();
}

void SkillNodeButtonMediator::RefreshState() {
  SkillNodeButton* node = MediatedComponent();
  PlayerProgress* progress = rpgController_ ? rpgController_->GetPlayerProgress() : nullptr;
  if (!node || !progress) return;
  const SkillDetailsController* details = skillDetailsController.Get();
  const SkillDetailData* selected = details ? details->SelectedData() : nullptr;
  SkillNodeState state = SkillNodeState::Normal;
  // The first match wins: a skill that is equipped, selected and new at once shows as Active, and
  // a selected new one as Selected.
  if (rpgController_->GetActiveSkill(node->slot) == node->skillId)
    state = SkillNodeState::Active;
  else if (selected && selected->skillID == node->skillId)
    state = SkillNodeState::Selected;
  else if (ProgressionQueries::IsSkillNew(node->skillId, *progress))
    state = SkillNodeState::New;
  node->SetState(state);
  // The lock is separate from the state, so a locked node can still be the selected one.
  node->SetLocked(!ProgressionQueries::IsSkillAvailable(node->skillId, *progress));
}

void SkillNodeButtonMediator::RefreshProgress() {
  SkillNodeButton* node = MediatedComponent();
  if (!node || !rpgController_) return;
  node->SetProgress(rpgController_->GetSkillLevel(node->skillId),
                    SkillConfigs::Current().GetSkillGlobalConfig().MaxSkillLevel());
}

void SkillNodeButtonMediator::HandleSkillLevelChange(const std::string& skill, int) {
  const SkillNodeButton* node = MediatedComponent();
  if (node && skill == node->skillId) RefreshProgress();
}

void SkillNodeButtonMediator::HandleActiveSkillChange(int slot, const std::string&) {
  const SkillNodeButton* node = MediatedComponent();
  // Compared by slot, not by skill: when a slot goes from skill A to skill B, A's node must drop
  // Active and B's must gain it.
  if (node && slot == node->slot) RefreshState();
}

void SkillNodeButtonMediator::HandleLevelChange(int) { RefreshState(); }

void SkillNodeButtonMediator::HandleClickedAsNew(const std::string&) { RefreshState(); }

// The record passed in is not used; RefreshState asks the details controller. Nodes other than the
// chosen one redraw too, so the one selected before can lose its marker.
void SkillNodeButtonMediator::HandleSelected(const SkillDetailData&) { RefreshState(); }

}  // namespace orvane::gralmok
