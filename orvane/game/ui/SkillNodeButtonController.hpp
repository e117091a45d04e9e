#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/ui/SkillDetailsController.hpp"
#include "orvane/game/ui/SkillNodeButton.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// What a press on a tree node does: equips its skill when bought, and in
// any case shows it in the details area (the node's button on the same
// object calls SetActiveSkill). When enabled, the node of the slot's
// equipped skill, or the root when the slot holds none, selects itself.
class SkillNodeButtonController : public common::AbstractMediator<SkillNodeButton> {
 public:
  void OnCreate() override;

  void SetActiveSkill();
  void ShowDetails();
  void SelectIfEquipped();

  SkillDetailsController* GetSkillDetailsController() const { return skillDetailsController.Get(); }
  void SetSkillDetailsController(SkillDetailsController* c) {
    skillDetailsController = engine::Ref<SkillDetailsController>(c);
  }

  engine::Ref<SkillDetailsController> skillDetailsController;

  ENGINE_FIELDS(SkillNodeButtonController, skillDetailsController)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  PlayerRPGController* rpgController_ = nullptr;
};

}  // namespace orvane::gralmok
