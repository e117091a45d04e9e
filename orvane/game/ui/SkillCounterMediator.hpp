#pragma once
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/ui/StatView.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// The badge of skills the player could learn now and has not looked at yet,
// in one skill tree (slotID is its index) or in all of them (slotID -1). The
// count is never kept: every event recounts from the player's progress.
class SkillCounterMediator : public common::AbstractMediator<StatView> {
 public:
  void OnCreate() override;

  int CountNewSkills();
  void Refresh();

  int slotID = -1;
  engine::Ref<engine::Object> viewContainer;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void HandleSkillClickedAsNew(const std::string& /*skillID*/) { Refresh(); }
  void HandleLevelChange(int /*level*/) { Refresh(); }
  void HandleSkillLevelChange(const std::string& /*skillID*/, int /*level*/) { Refresh(); }

  PlayerRPGController* rpgController = nullptr;

  ENGINE_FIELDS(SkillCounterMediator, slotID, viewContainer)
};

}  // namespace orvane::gralmok
