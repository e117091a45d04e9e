#pragma once
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/game/flow/GameplaySceneManager.hpp"

namespace orvane::gralmok {

// A scene that loads a fixed list of its own when it starts, in place of the
// game mode's list. Lookups of GameplaySceneManager find it in its scene.
class CustomSceneManager : public GameplaySceneManager {
 public:
  CustomSceneManager() = default;
  CustomSceneManager(const CustomSceneManager& o) : GameplaySceneManager(o), scenes(o.scenes) {}
  CustomSceneManager& operator=(const CustomSceneManager& o) {
    scenes = o.scenes;
    return *this;
  }

  void OnCreate() override;
  void OnStart() override;

  GameplaySceneData* GetSceneData(std::string_view name) override;
  bool AreAllScenesLoaded() override;
  // Its own list; the base's Load would load the list of no configuration.
  void Load() override;

  std::vector<GameplaySceneData> scenes;

  ENGINE_FIELDS(CustomSceneManager, scenes)
};

}  // namespace orvane::gralmok
