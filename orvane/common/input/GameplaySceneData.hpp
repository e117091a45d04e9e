#pragma once
#include <string>

#include "engine/data/Fields.hpp"

namespace orvane::common {

// One scene of gameplay as the gameplay configuration lists it.
struct GameplaySceneData {
  std::string sceneName;
  bool active = false;
  bool isLoaded = false;  // at run time only: the scene is loaded now

  ENGINE_FIELDS(GameplaySceneData, sceneName, active)
};

}  // namespace orvane::common
