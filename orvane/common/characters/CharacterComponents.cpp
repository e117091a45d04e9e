#include "orvane/common/characters/CharacterComponents.hpp"

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/CharacterStatsProvider.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/common/characters/NetworkView.hpp"

namespace orvane::common {

ENGINE_COMPONENT(CharacterCache);
ENGINE_COMPONENT(NetworkCharacterCache);
ENGINE_COMPONENT(NetworkView);
ENGINE_COMPONENT(NPCInfo);
ENGINE_COMPONENT(HandleController);
ENGINE_COMPONENT(CharacterStatsProvider);

void EnsureCharacterComponents() {
  // Components registered in files of their own (here and in the physics
  // library) are linked in, with their registration, only when something
  // names them; templates name them by text alone.
  (void)engine::ComponentType::Of<engine::CapsuleCollider>();
  (void)engine::ComponentType::Of<engine::CharacterController>();
  (void)engine::ComponentType::Of<CharacterInitializer>();
  (void)engine::ComponentType::Of<CharacterMovementController>();
}

}  // namespace orvane::common
