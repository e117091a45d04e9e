#pragma once
#include <string>

#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// One sub-scene of the gameplay world as a scene list names it.
struct GameplaySceneData {
  std::string sceneName;
  bool active = false;    // once loaded, it becomes the engine's active scene
  bool isLoaded = false;  // at run time only: the scene is loaded now

  ENGINE_FIELDS(GameplaySceneData, sceneName, active)
};

}  // namespace orvane::gralmok
