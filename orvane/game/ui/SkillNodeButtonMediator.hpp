#pragma once
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/ui/SkillDetailsController.hpp"
#include "orvane/game/ui/SkillNodeButton.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// Keeps a tree node's state (active, selected, new or normal), its locked
// look and its level bar current from the main player's changes and the
// screen's selection.
class SkillNodeButtonMediator : public common::AbstractMediator<SkillNodeButton> {
 public:
  void OnCreate() override;

  void RefreshState();
  void RefreshProgress();

  SkillDetailsController* GetSkillDetailsController() const { return skillDetailsController.Get(); }
  void SetSkillDetailsController(SkillDetailsController* c) {
    skillDetailsController = engine::Ref<SkillDetailsController>(c);
  }

  engine::Ref<SkillDetailsController> skillDetailsController;

  ENGINE_FIELDS(SkillNodeButtonMediator, skillDetailsController)

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void HandleSkillLevelChange(const std::string& skill, int level);
  void HandleActiveSkillChange(int slot, const std::string& skill);
  void HandleLevelChange(int level);
  void HandleClickedAsNew(const std::string& skill);
  void HandleSelected(const SkillDetailData& data);

  PlayerRPGController* rpgController_ = nullptr;
  // The controller subscribed to, which the spawner may change meanwhile.
  engine::Ref<SkillDetailsController> subscribedTo_;
};

}  // namespace orvane::gralmok
