#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Toggle.hpp"
#include "orvane/common/input/InputBindings.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// What a press on a heads-up skill button does: nothing on a locked slot;
// otherwise the slot's key press, the same road as the keyboard, after
// opening the skill-tree page when an unlocked slot holds no skill yet. The
// press comes from the `SkillButton` on the same object.
class SkillButtonController : public engine::Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void UseButton();

  int slotID = 0;
  // The scene's bindings when left unset.
  engine::Ref<common::InputBindings> inputBindings;
  engine::Ref<engine::ui::Toggle> skillsTabToggle;
  engine::Ref<engine::ui::Toggle> skillTreeTabToggle;

 private:
  void PressSlot();

  PlayerRPGController* rpgController = nullptr;

  ENGINE_FIELDS(SkillButtonController, slotID, inputBindings, skillsTabToggle, skillTreeTabToggle)
};

}  // namespace orvane::gralmok
