#pragma once
#include <string>

#include "engine/data/Scene.hpp"

namespace orvane::gralmok {

// The controller of a top-level scene the player moves through (the menu,
// customisation): which scene it runs.
class ISceneController {
 public:
  virtual ~ISceneController() = default;
  virtual std::string GetSceneName() const = 0;
  virtual engine::Scene GetScene() const = 0;
};

}  // namespace orvane::gralmok
