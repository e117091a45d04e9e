#pragma once
// The shipped gameplay scene played outside a room, the way a scene run on
// its own plays it: the world sub-scenes of the game mode load at once and
// the local player, "Player" at the origin, comes two frames after them.
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Scenes.hpp"
#include "orvane/game/flow/GameModeManager.hpp"

namespace orvane::gralmok::testing {

// The game keeps the mode with its services, across scene loads.
inline void KeepGameMode(GameMode mode) {
  GameModeManager* modes = GameModeManager::Instance();
  modes->GetObject().KeepAcrossSceneLoads();
  modes->SetGameMode(mode);
}

// False when the local player has not come within `maxFrames`.
inline bool PlayGameplayScene(engine::World& world, GameMode mode = GameMode::pvp, float dt = 0.02f,
                              int maxFrames = 300) {
  KeepGameMode(mode);
  engine::Scenes::Of(world).Load("Gameplay");
  for (int i = 0; i < maxFrames; ++i) {
    world.Step(dt);
    if (engine::FindObject("Player")) return true;
  }
  return false;
}

}  // namespace orvane::gralmok::testing
