/*
 * Carries skill choices and levels from a player's controller into the character's skill slots.
 * Subscribing first copies the whole state slot by slot and then listens, so later changes arrive
 * singly through AssignSkill and ApplySkillLevel. Each path returns without effect when the slots
 * or the controller it needs are missing.
 */
#include "orvane/game/progression/SkillControllerMediator.hpp"

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/Skill.hpp"
#include "orvane/game/fighting/SkillRepository.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillControllerMediator);
ENGINE_TYPE(SkillControllerMediator);

void SkillControllerMediator::OnCreate() {
  playerInfo_ = engine::Ref<PlayerInfo>(GetComponent<PlayerInfo>());
}

// Repeating the pass is cheap: a slot that already holds its skill keeps it and just gets its
// level set again.
void SkillControllerMediator::OnStart() { SynchroniseSlots(); }

PlayerRPGController* SkillControllerMediator::Controller() const {
  auto* cache = GetComponent<common::CharacterCache>();
  PlayerInfo* info = playerInfo_.Get();
  // A remote player's model is its own, kept by the network from its owner's
  // properties: its slots must follow it too, or casts of a skill its owner
  // equipped later find no slot to replay in.
  if (!info || !cache || !cache->IsPlayer()) return nullptr;
  return info->playerRPGController();
}

void SkillControllerMediator::Subscribe() {
  SynchroniseSlots();
  // Kept so that Unsubscribe removes the handlers from the controller that issued the ids,
  // whatever Controller() would return by then.
  subscribed_ = Controller();
  if (!subscribed_) return;
  activeId_ = subscribed_->OnActiveSkillChange.Add(this, &SkillControllerMediator::AssignSkill);
  levelId_ = subscribed_->OnSkillLevelChange.Add(this, &SkillControllerMediator::ApplySkillLevel);
}

void SkillControllerMediator::Unsubscribe() {
  // The main controller goes with the save manager; then nothing is left to remove.
  if (subscribed_ && PlayerSaveManager::hasInstance()) {
    subscribed_->OnActiveSkillChange.Remove(activeId_);
    subscribed_->OnSkillLevelChange.Remove(levelId_);
  }
  // Cleared even when nothing was removed, so a second call does not use the old ids again.
  subscribed_ = nullptr;
}

void SkillControllerMediator::SynchroniseSlots() {
  SkillController* skills = MediatedComponent();
  PlayerRPGController* controller = Controller();
  if (!skills || !controller) return;
  // With a SlotCount of 4 this fills slots 1, 2 and 3.
  for (int slot = 1; slot < skills->SlotCount(); ++slot) AssignSkill(slot, controller->GetActiveSkill(slot));
}

void SkillControllerMediator::AssignSkill(int slot, const std::string& skillID) {
  SkillController* skills = MediatedComponent();
  PlayerRPGController* controller = Controller();
  if (!skills || !controller) return;
  Skill* current = skills->SkillAt(slot);
  // Replaces the skill only when the ID differs, so assigning the same one again keeps the
  // existing Skill object. An empty ID skips the repository and hands the slot a null template.
  if (!current || current->SkillID() != skillID) {
    const engine::Template* skillTemplate =
        skillID.empty() ? nullptr : SkillRepository::Instance()->GetSkillTemplateByID(skillID);
    skills->SetActiveSkill(slot, skillTemplate);
  }
  // Reads the slot again because SetActiveSkill may have changed what it holds, which would leave
  // the earlier pointer out of date.
  if (Skill* placed = skills->SkillAt(slot); placed && !skillID.empty())
    placed->SetSkillLevel(controller->GetSkillLevel(skillID));
}

void SkillControllerMediator::ApplySkillLevel(const std::string& skillID, int level) {
  SkillController* skills = MediatedComponent();
  if (!skills) return;
  // Matches by skill ID, so each slot from 1 holding the skill gets the level. A skill in none of
  // them changes nothing here; AssignSkill reads its level when it is placed.
  for (int slot = 1; slot < skills->SlotCount(); ++slot)
    if (Skill* skill = skills->SkillAt(slot); skill && skill->SkillID() == skillID)
      skill->SetSkillLevel(level);
}

}  // namespace orvane::gralmok
