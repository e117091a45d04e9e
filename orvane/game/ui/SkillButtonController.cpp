/*
 * Turns a press on an on-screen skill button into the matching input-binding press. While enabled,
 * the controller listens to the SkillButton beside it; UseButton checks the slot against the
 * player's progress and PressSlot maps the slot to a button. OnCreate has to fetch the RPG
 * controller first, since without it a press is dropped.
 */
#include "orvane/game/ui/SkillButtonController.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"
#include "orvane/game/ui/SkillButton.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillButtonController);
ENGINE_TYPE(SkillButtonController);

void SkillButtonController::OnCreate() {
  rpgController = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void SkillButtonController::OnEnable() {
  if (SkillButton* button = GetComponent<SkillButton>())
    button->OnDown.Add(this, &SkillButtonController::UseButton);
}

void SkillButtonController::OnDisable() {
  if (SkillButton* button = GetComponent<SkillButton>()) button->OnDown.RemoveOwner(this);
}

void SkillButtonController::UseButton() {
  PlayerProgress* progress = rpgController ? rpgController->GetPlayerProgress() : nullptr;
  if (!progress || !ProgressionQueries::IsSkillSlotUnlocked(slotID, progress->ExperienceStorage())) return;
  // rpgController is not null here, because progress came from it. Slot 0 skips this step and goes
  // straight to its press.
  if (slotID > 0 && rpgController->GetActiveSkill(slotID).empty()) {
    // An open slot without a skill leads to the page where one is chosen.
    if (engine::ui::Toggle* skills = skillsTabToggle.Get()) skills->SetIsOn(true);
    if (engine::ui::Toggle* tree = skillTreeTabToggle.Get()) tree->SetIsOn(true);
  }
  PressSlot();
}

void SkillButtonController::PressSlot() {
  // The display is a template of its own: without a set binding it uses the
  // scene's, as the keyboard does.
  if (!inputBindings) inputBindings = engine::FindFirst<common::InputBindings>();
  common::InputBindings* bindings = inputBindings.Get();
  if (!bindings) return;
  // Slots count from 0 and buttons from 1, so slot 2 sends Button3Down; a slot outside 0 to 3
  // sends nothing.
  switch (slotID) {
    case 0:
      bindings->Button1Down();
      break;
    case 1:
      bindings->Button2Down();
      break;
    case 2:
      bindings->Button3Down();
      break;
    case 3:
      bindings->Button4Down();
      break;
    default:
      break;
  }
}

}  // namespace orvane::gralmok
