#pragma once
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/ui/SkillButtonAnimator.hpp"
#include "orvane/game/ui/TabGroup.hpp"

namespace orvane::gralmok {

class PlayerRPGController;

// Moves a skill button out of the way while a tab of the display is open
// (slot 0 hides instead) and pulses it when the skill equipped in its slot
// changes.
class SkillButtonAnimatorMediator : public common::AbstractMediator<SkillButtonAnimator> {
 public:
  void OnCreate() override;

  engine::Ref<TabGroup> tabGroup;
  int slotID = 0;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void HandleTabsOpened();
  void HandleTabsClosed();
  void HandleActiveSkillChange(int slot, const std::string& /*skillID*/);

  PlayerRPGController* rpgController = nullptr;

  ENGINE_FIELDS(SkillButtonAnimatorMediator, tabGroup, slotID)
};

}  // namespace orvane::gralmok
