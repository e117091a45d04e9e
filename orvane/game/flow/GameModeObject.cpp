/*
 * Switches its object off at creation unless the current mode is listed; an empty list switches it
 * off in every mode. The test is not repeated when the mode changes later.
 */
#include "orvane/game/flow/GameModeObject.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "orvane/game/flow/GameModeManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameModeObject);
ENGINE_TYPE(GameModeObject);

void GameModeObject::OnCreate() {
  const GameMode mode = GameModeManager::Instance()->gameMode();
  if (std::find(gameModes.begin(), gameModes.end(), mode) == gameModes.end()) GetObject().SetActive(false);
}

}  // namespace orvane::gralmok
