#include "orvane/game/fighting/FightingComponents.hpp"

#include "orvane/common/actions/ActionComponents.hpp"
#include "orvane/common/input/InputComponents.hpp"
#include "orvane/game/fighting/RestoreLifeCommand.hpp"
#include "orvane/game/fighting/RestorePartialHealthCommand.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/SkillDamageCommand.hpp"
#include "orvane/game/fighting/SkillsSwitchModifierEffect.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RestoreLifeCommand);
ENGINE_COMPONENT(RestorePartialHealthCommand);
ENGINE_COMPONENT(SkillsSwitchModifierEffect);

void EnsureFightingComponents() {
  common::EnsureActionComponents();
  common::EnsureInputComponents();
  (void)engine::ComponentType::Of<SkillDamageCommand>();
  (void)engine::ComponentType::Of<SkillController>();
}

}  // namespace orvane::gralmok
