/*
 * Drives the look of one skill button from two sources: the player's RPG controller decides
 * between lock, empty look and hidden, and the bound character's skill controller supplies icons,
 * cast state and cooldown. Subscribe binds a character that already exists and listens for later
 * ones; BindCharacter moves the handlers from the old skill controller to the new one. A level
 * change runs RefreshSlot again, while OnFrame polls the cooldown.
 */
#include "orvane/game/ui/SkillButtonMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillButtonMediator);
ENGINE_TYPE(SkillButtonMediator);

void SkillButtonMediator::OnCreate() {
  rpgController = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void SkillButtonMediator::Subscribe() {
  common::CharacterCaches* caches = common::CharacterCaches::Instance();
  if (common::CharacterCache* mine = caches->GetPlayerCache()) BindCharacter(mine);
  caches->OnMyCacheAdded.Add(this, &SkillButtonMediator::BindCharacter);
  if (rpgController) rpgController->OnLevelChange.Add(this, &SkillButtonMediator::HandleLevelChange);
  // Runs after the binding so that RefreshSkillIcons has a skill controller to read, and so that a
  // locked slot ends up with its lock even if the binding has just set skill icons.
  RefreshSlot();
}

void SkillButtonMediator::Unsubscribe() {
  // Tear-down never makes the registry again.
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnMyCacheAdded.RemoveOwner(this);
  if (rpgController) rpgController->OnLevelChange.RemoveOwner(this);
  UnbindSkillController();
}

// Takes off only the handlers; skillController keeps its target until BindCharacter replaces it.
void SkillButtonMediator::UnbindSkillController() {
  if (SkillController* skills = skillController.Get()) {
    skills->SkillActivated.RemoveOwner(this);
    skills->CastingEnded.RemoveOwner(this);
    skills->ActiveSkillSet.RemoveOwner(this);
  }
}

void SkillButtonMediator::BindCharacter(common::CharacterCache* cache) {
  // A second binding (a new local character, or the same one again) replaces
  // the first rather than adding to it.
  UnbindSkillController();
  characterCache = engine::Ref<common::CharacterCache>(cache);
  skillController =
      engine::Ref<SkillController>(cache ? cache->GetCachedComponent<SkillController>() : nullptr);
  RefreshSkillIcons();
  if (SkillController* skills = skillController.Get()) {
    skills->SkillActivated.Add(this, &SkillButtonMediator::HandleCastStart);
    skills->CastingEnded.Add(this, &SkillButtonMediator::HandleCastEnd);
    skills->ActiveSkillSet.Add(this, &SkillButtonMediator::HandleActiveSkillSet);
  }
}

void SkillButtonMediator::RefreshSkillIcons() {
  SkillController* skills = skillController.Get();
  SkillButton* button = MediatedComponent();
  // Slot 0 keeps the sprites set by RefreshSlot. Without a character or a skill the button is left
  // as it is, and BindCharacter calls this again once a character arrives.
  if (slotID == 0 || !skills || !button) return;
  const Skill* skill = skills->SkillAt(slotID);
  if (!skill) return;
  button->SetupSkillButton(GetSkillIcon(skill, SkillIconType::Normal),
                           GetSkillIcon(skill, SkillIconType::Disabled));
}

std::string SkillButtonMediator::GetSkillIcon(const Skill* skill, SkillIconType type) {
  const SkillTreeNode* node =
      skill ? SkillTreeController::Instance()->FindSkillNode(skill->SkillID()) : nullptr;
  const std::string* icon = node ? node->GetIcon(type) : nullptr;
  return icon ? *icon : std::string();
}

bool SkillButtonMediator::SlotUnlocked(int slot) const {
  PlayerProgress* progress = rpgController ? rpgController->GetPlayerProgress() : nullptr;
  return progress && ProgressionQueries::IsSkillSlotUnlocked(slot, progress->ExperienceStorage());
}

void SkillButtonMediator::RefreshSlot() {
  SkillButton* button = MediatedComponent();
  if (!button) return;
  button->SetSlotVisible(true);
  if (slotID != 0) {
    // With slot 1 open and slots 2 and 3 locked, slot 2 finds slot 1 unlocked and shows the lock,
    // while slot 3 finds slot 2 locked and hides. Without player progress SlotUnlocked is false
    // whatever the slot, so a nonzero slot hides.
    if (!SlotUnlocked(slotID)) {
      // Only the next slot to open shows its lock; the ones after it stay hidden.
      if (SlotUnlocked(slotID - 1))
        button->SetupSkillButton(lockedSprite, lockedSprite);
      else
        button->SetSlotVisible(false);
      return;
    }
    if (rpgController && !rpgController->GetActiveSkill(slotID).empty()) {
      // The slot may have shown its lock until now: the equipped skill's
      // icons replace it.
      RefreshSkillIcons();
      return;
    }
  }
  button->SetupSkillButton(normalSprite, disabledSprite);
}

void SkillButtonMediator::HandleCastStart(SkillController*, Skill*, int slot) {
  // A cast in slot 2 puts the button of slot 2 in the casting state and the others in disabled;
  // HandleCastEnd brings them back to normal.
  if (SkillButton* button = MediatedComponent())
    button->SetState(slot == slotID ? SkillButtonState::casting : SkillButtonState::disabled);
}

void SkillButtonMediator::HandleCastEnd() {
  if (SkillButton* button = MediatedComponent()) button->SetState(SkillButtonState::normal);
}

void SkillButtonMediator::HandleActiveSkillSet(Skill* skill, int slot) {
  if (slot == 0 || slot != slotID || !skill) return;
  const SkillTreeNode* node = SkillTreeController::Instance()->FindSkillNode(skill->SkillID());
  SkillButton* button = MediatedComponent();
  if (node && button) button->SetupSkillButton(node->IconNormal(), node->IconDisabled());
}

void SkillButtonMediator::OnFrame() {
  SkillController* skills = skillController.Get();
  SkillButton* button = MediatedComponent();
  if (!skills || !button || !skills->SkillAt(slotID)) return;
  // With a total of 8 and 2 left the button gets 1 - 2 / 8 = 0.75; with all 8 left it gets 0. The
  // test on total also keeps out a division by zero.
  const float total = skills->GetSkillCooldown(slotID);
  // A skill without cooldown is always ready.
  button->SetCooldown(total > 0.0f ? 1.0f - skills->GetSkillCooldownLeft(slotID) / total : 1.0f);
}

}  // namespace orvane::gralmok
