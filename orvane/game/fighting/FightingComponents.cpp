#include "orvane/game/fighting/FightingComponents.hpp"

#include "orvane/common/actions/ActionComponents.hpp"
#include "orvane/game/fighting/RestoreLifeCommand.hpp"
#include "orvane/game/fighting/RestorePartialHealthCommand.hpp"
#include "orvane/game/fighting/SkillDamageCommand.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RestoreLifeCommand);
ENGINE_COMPONENT(RestorePartialHealthCommand);

void EnsureFightingComponents() {
  common::EnsureActionComponents();
  (void)engine::ComponentType::Of<SkillDamageCommand>();
}

}  // namespace orvane::gralmok
