/*
 * Makes character component types available to templates, which find them by name. Some are
 * registered here by macro; the rest register in their own files and are only referred to here, so
 * that the linker keeps them. Both groups depend on EnsureCharacterComponents being referenced
 * from code that is itself linked in, when this is built into a static library.
 */
#include "orvane/common/CharacterComponents.hpp"

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "orvane/common/Action.hpp"
#include "orvane/common/ActionTrigger.hpp"
#include "orvane/common/AddModifierCommand.hpp"
#include "orvane/common/CharacterInitializer.hpp"
#include "orvane/common/CharacterMovementController.hpp"
#include "orvane/common/CharacterStatsProvider.hpp"
#include "orvane/common/DamageController.hpp"
#include "orvane/common/HandleController.hpp"
#include "orvane/common/HealthController.hpp"
#include "orvane/common/Modifier.hpp"
#include "orvane/common/ModifierController.hpp"
#include "orvane/common/NPCInfo.hpp"
#include "orvane/common/NetworkCharacterCache.hpp"
#include "orvane/common/NetworkView.hpp"
#include "orvane/common/RestoreHealthCommand.hpp"
#include "orvane/common/SelfReactionTargetCommand.hpp"
#include "orvane/common/StatsModifierEffect.hpp"
#include "orvane/common/TargetCommand.hpp"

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

// The returned types are discarded because naming them is what counts. A component that registers
// in its own file and is used only by templates needs a line here; one registered by the macros
// above does not, as it shares this file. The order of the lines carries no meaning.
void EnsureCharacterComponents() {
  // Components registered in files of their own (here and in the physics
  // library) are linked in, with their registration, only when something
  // names them; templates name them by text alone.
  (void)engine::ComponentType::Of<engine::CapsuleCollider>();
  (void)engine::ComponentType::Of<engine::CharacterController>();
  (void)engine::ComponentType::Of<Action>();
  (void)engine::ComponentType::Of<ActionTrigger>();
  (void)engine::ComponentType::Of<AddModifierCommand>();
  (void)engine::ComponentType::Of<CharacterInitializer>();
  (void)engine::ComponentType::Of<CharacterMovementController>();
  (void)engine::ComponentType::Of<DamageController>();
  (void)engine::ComponentType::Of<HealthController>();
  (void)engine::ComponentType::Of<Modifier>();
  (void)engine::ComponentType::Of<ModifierController>();
  (void)engine::ComponentType::Of<TargetCommand>();
}

}  // namespace orvane::common
