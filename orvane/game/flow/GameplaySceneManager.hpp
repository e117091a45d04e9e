#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Scene.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/flow/GameplaySceneData.hpp"

namespace orvane::gralmok {

class GameplayScenesGlobalConfig;

// Loads the sub-scenes of the gameplay world on top of the gameplay scene:
// the list of the current game mode (chosen afresh on every use), additively,
// in list order. Keeps each entry's isLoaded in step with the engine's
// notifications, makes the `active` entry the engine's active scene once it
// is there, and tells onScenesLoaded once a requested load has all of them.
// A listed scene that never arrives leaves isLoading set; nothing times out.
class GameplaySceneManager : public common::SingletonBehaviour<GameplaySceneManager> {
 public:
  GameplaySceneManager() = default;
  GameplaySceneManager(const GameplaySceneManager& o) : SingletonBehaviour(o) {}
  GameplaySceneManager& operator=(const GameplaySceneManager&) { return *this; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The first entry of the current list named so (exact), or null.
  virtual GameplaySceneData* GetSceneData(std::string_view name);
  // Every entry of the current list is loaded (true for an empty list).
  virtual bool AreAllScenesLoaded();
  // Starts loading every entry of the current list that is not loaded yet.
  virtual void Load();

  void LoadScene(GameplaySceneData& data);
  engine::Routine ActivateScene(engine::Scene scene);

  // The current game mode's entries; empty without a configuration.
  std::vector<GameplaySceneData>* CurrentScenes();

  GameplayScenesGlobalConfig* scenesConfig = nullptr;
  engine::Callbacks<> onScenesLoaded;
  bool isLoading = false;
  // Scenes whose load could not start (missing or unreadable files).
  int failedLoads = 0;

  ENGINE_FIELDS(GameplaySceneManager)

 protected:
  static void RefreshLoadedFlags(std::vector<GameplaySceneData>* scenes);
  static GameplaySceneData* FirstNamed(std::vector<GameplaySceneData>* scenes, std::string_view name);
  static bool AllLoaded(const std::vector<GameplaySceneData>* scenes);
  void LoadAll(std::vector<GameplaySceneData>* scenes);

 private:
  void OnSceneLoaded(engine::Scene scene, engine::LoadMode mode);
  void OnSceneUnloaded(engine::Scene scene);
  void BuildNavigationMesh();

  engine::CallbackId loadedId_ = 0;
  engine::CallbackId unloadedId_ = 0;
};

}  // namespace orvane::gralmok
