/*
 * Registers the game's commands with the engine, two by macro and SkillDamageCommand by asking for
 * its component type, after the common character components are ensured.
 */
#include "orvane/game/GameComponents.hpp"

#include "orvane/common/CharacterComponents.hpp"
#include "orvane/game/RestoreLifeCommand.hpp"
#include "orvane/game/RestorePartialHealthCommand.hpp"
#include "orvane/game/SkillDamageCommand.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(RestoreLifeCommand);
ENGINE_COMPONENT(RestorePartialHealthCommand);

void EnsureGameComponents() {
  common::EnsureCharacterComponents();
  (void)engine::ComponentType::Of<SkillDamageCommand>();
}

}  // namespace orvane::gralmok
