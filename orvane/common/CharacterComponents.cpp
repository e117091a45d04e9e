#include "orvane/common/CharacterComponents.hpp"

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "orvane/common/CharacterStatsProvider.hpp"
#include "orvane/common/HandleController.hpp"
#include "orvane/common/NPCInfo.hpp"
#include "orvane/common/NetworkCharacterCache.hpp"
#include "orvane/common/NetworkView.hpp"
#include "orvane/common/RestoreHealthCommand.hpp"
#include "orvane/common/SelfReactionTargetCommand.hpp"
#include "orvane/common/StatsModifierEffect.hpp"

namespace orvane::common {

ENGINE_COMPONENT(CharacterCache);
ENGINE_COMPONENT(NetworkCharacterCache);
ENGINE_COMPONENT(NetworkView);
ENGINE_COMPONENT(NPCInfo);
ENGINE_COMPONENT(HandleController);
ENGINE_COMPONENT(CharacterStatsProvider);
ENGINE_COMPONENT(SelfReactionTargetCommand);
ENGINE_COMPONENT(RestoreHealthCommand);
ENGINE_COMPONENT(StatsModifierEffect);

void EnsureCharacterComponents() {
  // The physics components the character templates name live in a library
  // of their own; naming their types here links their registration in.
  (void)engine::ComponentType::Of<engine::CapsuleCollider>();
  (void)engine::ComponentType::Of<engine::CharacterController>();
}

}  // namespace orvane::common
