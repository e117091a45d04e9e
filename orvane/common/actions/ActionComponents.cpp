/*
 * Gathers the component types that action templates may name and touches them from one function.
 * The macro block covers types declared for the engine here, while EnsureActionComponents asks for
 * the ComponentType of others, after the character components. ActionManager::OnCreate calls the
 * function before it creates its pool, so the types are in place before that manager hands out an
 * instance.
 */
#include "orvane/common/actions/ActionComponents.hpp"

#include "orvane/common/actions/Action.hpp"
#include "orvane/common/actions/ActionTrigger.hpp"
#include "orvane/common/actions/AddModifierCommand.hpp"
#include "orvane/common/actions/AddParticlesEffect.hpp"
#include "orvane/common/actions/ApplyShaderTintEffect.hpp"
#include "orvane/common/actions/AxisInputSwitchCommand.hpp"
#include "orvane/common/actions/CastObjectCommand.hpp"
#include "orvane/common/actions/ChangeCameraTargetCommand.hpp"
#include "orvane/common/actions/CharacterSoundsSwitchCommand.hpp"
#include "orvane/common/actions/ClearModifiersCommand.hpp"
#include "orvane/common/actions/ColliderSwitchCommand.hpp"
#include "orvane/common/actions/FreezedModifierEffect.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/LockTakingDamageModifierEffect.hpp"
#include "orvane/common/actions/Modifier.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/common/actions/ModifierMappings.hpp"
#include "orvane/common/actions/MovementSwitchCommand.hpp"
#include "orvane/common/actions/MovementSwitchModifierEffect.hpp"
#include "orvane/common/actions/PlayAnimationGroupCommand.hpp"
#include "orvane/common/actions/PlayAudioCommand.hpp"
#include "orvane/common/actions/PlayAudioGroupCommand.hpp"
#include "orvane/common/actions/PlayParticlesOnHandleCommand.hpp"
#include "orvane/common/actions/RegenerationBoostEffect.hpp"
#include "orvane/common/actions/RestoreHealthCommand.hpp"
#include "orvane/common/actions/SelfReactionTargetCommand.hpp"
#include "orvane/common/actions/ShowInGameLabelCommand.hpp"
#include "orvane/common/actions/SphereCastCommand.hpp"
#include "orvane/common/actions/StatsController.hpp"
#include "orvane/common/actions/StatsModifierEffect.hpp"
#include "orvane/common/actions/TargetCommand.hpp"
#include "orvane/common/actions/TeleportTargetToSourceCommand.hpp"
#include "orvane/common/actions/TeleportToSourceSpawnerCommand.hpp"
#include "orvane/common/actions/TriggerAnimationCommand.hpp"
#include "orvane/common/actions/TriggerAnimationOnSourceCommand.hpp"
#include "orvane/common/actions/TriggerRandomAnimationCommand.hpp"
#include "orvane/common/characters/CharacterComponents.hpp"
#include "orvane/common/labels/InGameLabelController.hpp"
#include "orvane/common/labels/InGameLabelFactory.hpp"
#include "orvane/common/labels/TextMeshInGameLabelReusable.hpp"
#include "orvane/common/labels/UITextInGameLabelReusable.hpp"
#include "orvane/common/presentation/MaterialManager.hpp"
#include "orvane/common/presentation/ParticleManager.hpp"

namespace orvane::common {

// Types with an ENGINE_COMPONENT line in their own source, as Action has, are not repeated in this
// block; they appear below through ComponentType::Of instead.
ENGINE_COMPONENT(SelfReactionTargetCommand);
ENGINE_COMPONENT(RestoreHealthCommand);
ENGINE_COMPONENT(StatsModifierEffect);
// The one type of this block that EnsureActionComponents also asks for by ComponentType::Of.
ENGINE_COMPONENT(ModifierMappings);
ENGINE_COMPONENT(ClearModifiersCommand);
ENGINE_COMPONENT(StatsController);
ENGINE_COMPONENT(FreezedModifierEffect);
ENGINE_COMPONENT(LockTakingDamageModifierEffect);
ENGINE_COMPONENT(MovementSwitchModifierEffect);
ENGINE_COMPONENT(TriggerAnimationCommand);
ENGINE_COMPONENT(TriggerAnimationOnSourceCommand);
ENGINE_COMPONENT(TriggerRandomAnimationCommand);
ENGINE_COMPONENT(PlayAnimationGroupCommand);
ENGINE_COMPONENT(ShowInGameLabelCommand);
ENGINE_COMPONENT(AxisInputSwitchCommand);
ENGINE_COMPONENT(CharacterSoundsSwitchCommand);
ENGINE_COMPONENT(MovementSwitchCommand);

// Because this function shares a source file with the macro block above, a program that calls it
// also links what those macros define, even when it uses none of the types itself. The
// ComponentType::Of results are cast to void because only the calls matter here. The list reaches
// past commands and modifiers to the particle, material and label components. A component added to
// it needs its header included above, since the type is a template argument.
void EnsureActionComponents() {
  // Comes first because the action components build on the character components.
  EnsureCharacterComponents();
  (void)engine::ComponentType::Of<Action>();
  (void)engine::ComponentType::Of<ActionTrigger>();
  (void)engine::ComponentType::Of<AddModifierCommand>();
  (void)engine::ComponentType::Of<HealthController>();
  (void)engine::ComponentType::Of<Modifier>();
  (void)engine::ComponentType::Of<ModifierController>();
  (void)engine::ComponentType::Of<ModifierMappings>();
  (void)engine::ComponentType::Of<TargetCommand>();
  (void)engine::ComponentType::Of<AddParticlesEffect>();
  (void)engine::ComponentType::Of<ApplyShaderTintEffect>();
  (void)engine::ComponentType::Of<PlayAudioCommand>();
  (void)engine::ComponentType::Of<PlayAudioGroupCommand>();
  (void)engine::ComponentType::Of<PlayParticlesOnHandleCommand>();
  (void)engine::ComponentType::Of<RegenerationBoostEffect>();
  (void)engine::ComponentType::Of<quality::ParticleManager>();
  (void)engine::ComponentType::Of<quality::ParticleReusable>();
  (void)engine::ComponentType::Of<quality::MaterialManager>();
  (void)engine::ComponentType::Of<InGameLabelController>();
  (void)engine::ComponentType::Of<InGameLabelFactory>();
  (void)engine::ComponentType::Of<TextMeshInGameLabelReusable>();
  (void)engine::ComponentType::Of<UITextInGameLabelReusable>();
  (void)engine::ComponentType::Of<CastObjectCommand>();
  (void)engine::ComponentType::Of<ChangeCameraTargetCommand>();
  (void)engine::ComponentType::Of<ColliderSwitchCommand>();
  (void)engine::ComponentType::Of<SphereCastCommand>();
  (void)engine::ComponentType::Of<TargetInSphereCommand>();
  (void)engine::ComponentType::Of<TeleportTargetToSourceCommand>();
  (void)engine::ComponentType::Of<TeleportToSourceSpawnerCommand>();
}

}  // namespace orvane::common
