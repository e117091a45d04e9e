#pragma once
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/SkillTreeNode.hpp"
#include "orvane/game/ui/SkillButton.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// Keeps a skill button current from the local player's character (casts,
// equipped skills, cooldowns) and the main player's level (lock, visibility,
// empty-slot look). Every subscription, including those on the bound
// character's skill controller, ends with the disable, so enable cycles never
// stack handlers and a destroyed display is never called by a living character.
class SkillButtonMediator : public common::AbstractMediator<SkillButton> {
 public:
  void OnCreate() override;
  void OnFrame() override;

  void BindCharacter(common::CharacterCache* cache);
  void RefreshSkillIcons();
  void RefreshSlot();
  // No picture (empty) without a tree node for the skill or for another type.
  static std::string GetSkillIcon(const Skill* skill, SkillIconType type);

  SkillController* BoundSkillController() const { return skillController.Get(); }

  int slotID = 0;
  std::string normalSprite;
  std::string disabledSprite;
  std::string lockedSprite;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void UnbindSkillController();
  void HandleLevelChange(int /*level*/) { RefreshSlot(); }
  void HandleCastStart(SkillController* controller, Skill* skill, int slot);
  void HandleCastEnd();
  void HandleActiveSkillSet(Skill* skill, int slot);
  bool SlotUnlocked(int slot) const;

  engine::Ref<SkillController> skillController;
  engine::Ref<common::CharacterCache> characterCache;
  PlayerRPGController* rpgController = nullptr;

  ENGINE_FIELDS(SkillButtonMediator, slotID, normalSprite, disabledSprite, lockedSprite)
};

}  // namespace orvane::gralmok
