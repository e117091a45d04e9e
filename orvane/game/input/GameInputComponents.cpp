/*
 * Asks for the component type of each gameplay input component so that scenes can name it, after
 * the fighting components have had their turn.
 */
#include "orvane/game/input/GameInputComponents.hpp"

#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/input/AutoplayBotBehavior.hpp"
#include "orvane/game/input/AutoplayInitManager.hpp"
#include "orvane/game/input/CharacterInputController.hpp"
#include "orvane/game/input/PlayerInitManager.hpp"

namespace orvane::gralmok {

void EnsureGameInputComponents() {
  // The calls below matter for their effect alone, hence the discarded results.
  EnsureFightingComponents();
  (void)engine::ComponentType::Of<CharacterInputController>();
  (void)engine::ComponentType::Of<PlayerInitManager>();
  (void)engine::ComponentType::Of<AutoplayInitManager>();
  (void)engine::ComponentType::Of<AutoplayBotBehavior>();
}

}  // namespace orvane::gralmok
