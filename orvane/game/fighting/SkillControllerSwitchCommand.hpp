#pragma once
#include "engine/core/Object.hpp"
#include "orvane/common/actions/SwitchComponentCommand.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/fighting/SkillController.hpp"

namespace orvane::gralmok {

// Switches the target's skills off or on. Only characters with the
// networked cache are touched; a plain cache is left alone.
class SkillControllerSwitchCommand : public common::SwitchComponentCommand {
 public:
  static void SwitchSkillController(SkillController* controller, common::SwitchType type) {
    if (!controller) return;
    if (type == common::SwitchType::Enable)
      controller->skillsEnabled = true;
    else if (type == common::SwitchType::Disable)
      controller->skillsEnabled = false;
  }

 protected:
  void OnExecute(const common::ActionParamsPtr& params) override {
    engine::Object* target = params->GetTarget();
    auto* cache = target ? target->GetComponent<common::NetworkCharacterCache>() : nullptr;
    if (!cache) return;
    SwitchSkillController(cache->GetCachedComponent<SkillController>(), switchType);
  }

  ENGINE_FIELDS_WITH_BASE(SkillControllerSwitchCommand, SwitchComponentCommand)
};

}  // namespace orvane::gralmok
