/*
 * Turns tab and skill events into animator calls for one skill button. Subscribe hooks the tab
 * group and the player's RPG controller, and Unsubscribe takes the same hooks off. Each handler
 * looks the animator up afresh and does nothing without one, and slotID picks the reaction.
 */
#include "orvane/game/ui/SkillButtonAnimatorMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillButtonAnimatorMediator);
ENGINE_TYPE(SkillButtonAnimatorMediator);

void SkillButtonAnimatorMediator::OnCreate() {
  rpgController = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void SkillButtonAnimatorMediator::Subscribe() {
  if (TabGroup* tabs = tabGroup.Get()) {
    tabs->tabsOpened.Add(this, &SkillButtonAnimatorMediator::HandleTabsOpened);
    tabs->tabsClosed.Add(this, &SkillButtonAnimatorMediator::HandleTabsClosed);
  }
  // OnCreate must have set the controller by now; without it the button still follows the tabs but
  // does not pulse.
  if (rpgController)
    rpgController->OnActiveSkillChange.Add(this, &SkillButtonAnimatorMediator::HandleActiveSkillChange);
}

void SkillButtonAnimatorMediator::Unsubscribe() {
  if (TabGroup* tabs = tabGroup.Get()) {
    tabs->tabsOpened.RemoveOwner(this);
    tabs->tabsClosed.RemoveOwner(this);
  }
  if (rpgController) rpgController->OnActiveSkillChange.RemoveOwner(this);
}

void SkillButtonAnimatorMediator::HandleTabsOpened() {
  SkillButtonAnimator* animator = MediatedComponent();
  if (!animator) return;
  if (slotID == 0)
    animator->Hide();
  else
    animator->AnimateToBottom();
}

// Has to undo HandleTabsOpened branch for branch: slot 0 was hidden and is shown again, slot 2 was
// moved down and returns to its default position.
void SkillButtonAnimatorMediator::HandleTabsClosed() {
  SkillButtonAnimator* animator = MediatedComponent();
  if (!animator) return;
  if (slotID == 0)
    animator->Show();
  else
    animator->AnimateToDefault();
}

void SkillButtonAnimatorMediator::HandleActiveSkillChange(int slot, const std::string&) {
  if (slot != slotID) return;
  if (SkillButtonAnimator* animator = MediatedComponent()) animator->AnimateCallToAction();
}

}  // namespace orvane::gralmok
