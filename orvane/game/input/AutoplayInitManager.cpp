/*
 * Changes only the choice of template: a bot template that resolves goes through the base class's
 * shared spawn steps, otherwise an error is logged and the base makes its own choice.
 */
#include "orvane/game/input/AutoplayInitManager.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(AutoplayInitManager);
ENGINE_TYPE(AutoplayInitManager);

common::CharacterCache* AutoplayInitManager::InitializeMyPlayer() {
  if (const engine::Template* bot = botTemplate.Get()) return InitializeMyPlayerFrom(*bot);
  logging::Error("progression",
                 "AutoplayInitManager: no bot template at \"{}\"; the player's own character plays",
                 botTemplate.Path());
  return PlayerInitManager::InitializeMyPlayer();
}

}  // namespace orvane::gralmok
