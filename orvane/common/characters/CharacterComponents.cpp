/*
 * Brings the character components into the program so that templates can create them by name. Some
 * are registered by the macros here, the others by a function that names their types or calls the
 * registration functions of the animation, render and audio components.
 */
#include "orvane/common/characters/CharacterComponents.hpp"

#include "engine/anim/AnimationComponents.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/RenderComponents.hpp"
#include "orvane/common/audio/AudioComponents.hpp"
#include "orvane/common/characters/AdjustToSlopes.hpp"
#include "orvane/common/characters/CharacterAnimationController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/CharacterModelInfo.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/CharacterSizeController.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"
#include "orvane/common/characters/CharacterStatsProvider.hpp"
#include "orvane/common/characters/EnvironmentCollisionHandler.hpp"
#include "orvane/common/characters/FootstepsController.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"

namespace orvane::common {

// These five are linked in together with EnsureCharacterComponents because they are registered in
// the same file, so the function need not name them.
ENGINE_COMPONENT(CharacterCache);
ENGINE_COMPONENT(NetworkCharacterCache);
ENGINE_COMPONENT(HandleController);
ENGINE_COMPONENT(CharacterStatsProvider);
ENGINE_COMPONENT(CharacterModelInfo);

// CharacterCache calls this each time one is created, so whatever is added here must bear being
// run repeatedly. A new character component with its registration in its own file needs a line
// here, or a program that never names it may fail to find it for a template.
void EnsureCharacterComponents() {
  // Components registered in files of their own (here and in the physics
  // library) are linked in, with their registration, only when something
  // names them; templates name them by text alone.
  (void)engine::ComponentType::Of<engine::CapsuleCollider>();
  (void)engine::ComponentType::Of<engine::CharacterController>();
  (void)engine::ComponentType::Of<CharacterInitializer>();
  (void)engine::ComponentType::Of<CharacterMovementController>();
  (void)engine::ComponentType::Of<NPCInfo>();
  (void)engine::ComponentType::Of<CharacterSizeController>();
  (void)engine::ComponentType::Of<AdjustToSlopes>();
  (void)engine::ComponentType::Of<CharacterAnimationController>();
  (void)engine::ComponentType::Of<CharacterSounds>();
  (void)engine::ComponentType::Of<FootstepsController>();
  (void)engine::ComponentType::Of<EnvironmentCollisionHandler>();
  engine::RegisterAnimationComponents();
  engine::RegisterRenderComponents();
  EnsureAudioComponents();
}

}  // namespace orvane::common
