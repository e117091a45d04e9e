/*
 * Keeps the details view in step with the player's level, currency and skill levels. Each event
 * leads to RefreshView, which rebuilds the data for the skill on display and hands it back to the
 * view, or does nothing when no skill is on display. A level change also marks that skill as
 * clicked.
 */
#include "orvane/game/ui/SkillDetailsMediator.hpp"

#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillDetailsMediator);
ENGINE_TYPE(SkillDetailsMediator);

void SkillDetailsMediator::OnCreate() {
  rpgController_ = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void SkillDetailsMediator::Subscribe() {
  if (!rpgController_) return;
  rpgController_->OnLevelChange.Add(this, &SkillDetailsMediator::HandleLevelChange);
  rpgController_->OnCurrencyChange.Add(this, &SkillDetailsMediator::HandleCurrencyChange);
  rpgController_->OnSkillLevelChange.Add(this, &SkillDetailsMediator::HandleSkillLevelChange);
}

void SkillDetailsMediator::Unsubscribe() {
  // rpgController_ was obtained through the manager, so it is not touched once the manager is
  // gone.
  if (!rpgController_ || !PlayerSaveManager::hasInstance()) return;
  rpgController_->OnLevelChange.RemoveOwner(this);
  rpgController_->OnCurrencyChange.RemoveOwner(this);
  rpgController_->OnSkillLevelChange.RemoveOwner(this);
}

void SkillDetailsMediator::RefreshView() {
  SkillDetailsView* view = MediatedComponent();
  const SkillDetailData* shown = view ? view->Current() : nullptr;
  if (!shown) return;
  const SkillDetailData fresh = SkillDetailData::Build(shown->skillID, shown->slotIndex);
  view->SetSkill(&fresh);
}

void SkillDetailsMediator::HandleLevelChange(int) {
  RefreshView();
  SkillDetailsView* view = MediatedComponent();
  // The controller needs no null check, as this handler is only added when it is set. Without the
  // mark, a skill that the new level makes available could count as new while already on display.
  if (const SkillDetailData* shown = view ? view->Current() : nullptr)
    rpgController_->SetSkillClickedAsNew(shown->skillID);
}

void SkillDetailsMediator::HandleCurrencyChange(const std::string&, int) { RefreshView(); }

void SkillDetailsMediator::HandleSkillLevelChange(const std::string&, int) { RefreshView(); }

}  // namespace orvane::gralmok
