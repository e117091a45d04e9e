#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/flow/GameplaySceneData.hpp"

namespace orvane::gralmok {

// The sub-scenes that make up one gameplay world. Loads start in this order
// and may complete in any.
class GameplaySceneConfig : public engine::Asset {
 public:
  std::vector<GameplaySceneData> gameplayScenes;

  std::vector<GameplaySceneData>& GameplayScenes() { return gameplayScenes; }

  ENGINE_FIELDS(GameplaySceneConfig, gameplayScenes)
};

}  // namespace orvane::gralmok
