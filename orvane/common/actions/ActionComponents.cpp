#include "orvane/common/actions/ActionComponents.hpp"

#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionTrigger.hpp"
#include "orvane/common/actions/AddModifierCommand.hpp"
#include "orvane/common/actions/AxisInputSwitchCommand.hpp"
#include "orvane/common/actions/CastObjectCommand.hpp"
#include "orvane/common/actions/ChangeCameraTargetCommand.hpp"
#include "orvane/common/actions/CharacterSoundsSwitchCommand.hpp"
#include "orvane/common/actions/ColliderSwitchCommand.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/ModifierMappings.hpp"
#include "orvane/common/actions/MovementSwitchCommand.hpp"
#include "orvane/common/actions/RestoreHealthCommand.hpp"
#include "orvane/common/actions/SelfReactionTargetCommand.hpp"
#include "orvane/common/actions/SphereCastCommand.hpp"
#include "orvane/common/actions/StatsModifierEffect.hpp"
#include "orvane/common/actions/TargetCommand.hpp"
#include "orvane/common/actions/TeleportTargetToSourceCommand.hpp"
#include "orvane/common/actions/TeleportToSourceSpawnerCommand.hpp"
#include "orvane/common/characters/CharacterComponents.hpp"

namespace orvane::common {

ENGINE_COMPONENT(SelfReactionTargetCommand);
ENGINE_COMPONENT(RestoreHealthCommand);
ENGINE_COMPONENT(StatsModifierEffect);
ENGINE_COMPONENT(ModifierMappings);
ENGINE_COMPONENT(AxisInputSwitchCommand);
ENGINE_COMPONENT(CharacterSoundsSwitchCommand);
ENGINE_COMPONENT(MovementSwitchCommand);

void EnsureActionComponents() {
  EnsureCharacterComponents();
  (void)engine::ComponentType::Of<Action>();
  (void)engine::ComponentType::Of<ActionTrigger>();
  (void)engine::ComponentType::Of<AddModifierCommand>();
  (void)engine::ComponentType::Of<HealthController>();
  (void)engine::ComponentType::Of<Modifier>();
  (void)engine::ComponentType::Of<ModifierController>();
  (void)engine::ComponentType::Of<ModifierMappings>();
  (void)engine::ComponentType::Of<TargetCommand>();
  (void)engine::ComponentType::Of<CastObjectCommand>();
  (void)engine::ComponentType::Of<ChangeCameraTargetCommand>();
  (void)engine::ComponentType::Of<ColliderSwitchCommand>();
  (void)engine::ComponentType::Of<SphereCastCommand>();
  (void)engine::ComponentType::Of<TargetInSphereCommand>();
  (void)engine::ComponentType::Of<TeleportTargetToSourceCommand>();
  (void)engine::ComponentType::Of<TeleportToSourceSpawnerCommand>();
}

}  // namespace orvane::common
