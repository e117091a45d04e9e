/*
 * Loads the listed sub-scenes and works out when the whole set has arrived. LoadAll raises
 * isLoading and starts the loads; each engine notification then reaches OnSceneLoaded, which marks
 * the matching entry and, once none is missing, builds the navigation mesh and calls
 * onScenesLoaded. The static helpers take the list as a pointer and accept null, which lets a
 * subclass run the same steps on a list of its own.
 */
#include "orvane/game/flow/GameplaySceneManager.hpp"

#include <algorithm>

#include "engine/data/Scenes.hpp"
#include "engine/nav/Navigation.hpp"
#include "log/Log.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/flow/GameplayScenesGlobalConfig.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GameplaySceneManager);
ENGINE_TYPE(GameplaySceneManager);

namespace {
constexpr const char* kTag = "flow";

std::vector<GameplaySceneData>* ScenesOf(GameplaySceneConfig* config) {
  return config ? &config->GameplayScenes() : nullptr;
}
}  // namespace

void GameplaySceneManager::OnCreate() {
  scenesConfig = GameConfigManager::Instance()->Find<GameplayScenesGlobalConfig>();
  if (!scenesConfig) return;
  // The flags live in the configuration's entries, not in this component, so they can hold values
  // from before it was created. Both lists are refreshed because the mode may differ by the time
  // one is used.
  RefreshLoadedFlags(ScenesOf(scenesConfig->PvEGameplaySceneConfig()));
  RefreshLoadedFlags(ScenesOf(scenesConfig->PvPGameplaySceneConfig()));
}

// The result points into the vector, so it holds only until the list is resized. Names in a list
// should be unique: OnSceneLoaded marks the first match, and a second entry of the same name would
// not be marked by it.
GameplaySceneData* GameplaySceneManager::FirstNamed(std::vector<GameplaySceneData>* scenes,
                                                    std::string_view name) {
  if (!scenes) return nullptr;
  auto it = std::find_if(scenes->begin(), scenes->end(),
                         [name](const GameplaySceneData& d) { return d.sceneName == name; });
  return it == scenes->end() ? nullptr : &*it;
}

// A null list counts as loaded, just like an empty one.
bool GameplaySceneManager::AllLoaded(const std::vector<GameplaySceneData>* scenes) {
  return !scenes ||
         std::all_of(scenes->begin(), scenes->end(), [](const GameplaySceneData& d) { return d.isLoaded; });
}

void GameplaySceneManager::LoadAll(std::vector<GameplaySceneData>* scenes) {
  // Raised before the first load starts, because OnSceneLoaded checks for completion only while it
  // is set.
  isLoading = true;
  if (scenes)
    for (GameplaySceneData& d : *scenes) LoadScene(d);
}

void GameplaySceneManager::RefreshLoadedFlags(std::vector<GameplaySceneData>* scenes) {
  if (!scenes) return;
  engine::Scenes& engineScenes = engine::Scenes::Current();
  for (GameplaySceneData& d : *scenes) {
    const engine::Scene scene = engineScenes.FindByName(d.sceneName);
    // A name the engine does not know gives an invalid handle, which counts as not loaded.
    d.isLoaded = scene.IsValid() && scene.IsLoaded();
  }
}

void GameplaySceneManager::OnEnable() {
  engine::Scenes& scenes = engine::Scenes::Of(GetWorld());
  loadedId_ = scenes.SceneLoaded().Add(this, &GameplaySceneManager::OnSceneLoaded);
  unloadedId_ = scenes.SceneUnloaded().Add(this, &GameplaySceneManager::OnSceneUnloaded);
}

void GameplaySceneManager::OnDisable() {
  engine::Scenes& scenes = engine::Scenes::Of(GetWorld());
  scenes.SceneLoaded().Remove(loadedId_);
  scenes.SceneUnloaded().Remove(unloadedId_);
}

std::vector<GameplaySceneData>* GameplaySceneManager::CurrentScenes() {
  if (!scenesConfig) return nullptr;
  const GameMode mode = GameModeManager::Instance()->gameMode();
  GameplaySceneConfig* config = scenesConfig->ForMode(mode);
  // Only the missing list of a mode is logged; without any configuration the method has already
  // returned null quietly.
  if (!config)
    logging::Error(kTag, "GameplaySceneManager: no scene list for game mode {}", static_cast<int>(mode));
  return ScenesOf(config);
}

GameplaySceneData* GameplaySceneManager::GetSceneData(std::string_view name) {
  return FirstNamed(CurrentScenes(), name);
}

bool GameplaySceneManager::AreAllScenesLoaded() { return AllLoaded(CurrentScenes()); }

void GameplaySceneManager::Load() { LoadAll(CurrentScenes()); }

void GameplaySceneManager::LoadScene(GameplaySceneData& data) {
  if (data.isLoaded) {
    logging::Info(kTag, "Scene: {} is already loaded.", data.sceneName);
    return;
  }
  const auto load = engine::Scenes::Of(GetWorld()).LoadAsync(data.sceneName, engine::LoadMode::Additive);
  // A load that fails here is counted and logged, and the rest of the list is still tried. Its
  // entry stays unloaded, so the set does not become complete through the others.
  if (load->Failed()) {
    ++failedLoads;
    logging::Error(kTag, "GameplaySceneManager: the sub-scene {} cannot be loaded ({} so far)",
                   data.sceneName, failedLoads);
  }
}

// SetActive is called only after the handle reports the scene as loaded; if it already does, no
// frame is spent waiting.
engine::Routine GameplaySceneManager::ActivateScene(engine::Scene scene) {
  while (!scene.IsLoaded()) co_await engine::WaitFrame{};
  engine::Scenes::Of(GetWorld()).SetActive(scene);
}

void GameplaySceneManager::OnSceneLoaded(engine::Scene scene, engine::LoadMode) {
  // Scenes outside the current list find no entry and change no flag.
  if (GameplaySceneData* data = GetSceneData(scene.Name())) {
    data->isLoaded = true;
    if (data->active) StartRoutine(ActivateScene(scene));
  }
  if (isLoading && AreAllScenesLoaded()) {
    // Cleared before the listeners run, so one that calls Load again keeps the flag its new load
    // has raised. Scenes loaded later without a new request do not announce completion again.
    isLoading = false;
    logging::Info(kTag, "Gameplay scenes loaded.");
    // Comes before the callback so that listeners which create the player or animals find the mesh
    // attempt finished. A failed build is logged and does not hold the callback back.
    BuildNavigationMesh();
    if (!onScenesLoaded.Empty()) onScenesLoaded.Invoke();
  }
}

// The animals walk on a mesh of the whole world, so it is built once every
// sub-scene is there, when one of them asks for it in its settings.
void GameplaySceneManager::BuildNavigationMesh() {
  engine::Scenes& scenes = engine::Scenes::Of(GetWorld());
  bool wanted = false;
  // Looks at every loaded scene, not just the listed ones, and stops at the first that asks for a
  // mesh.
  for (int i = 0; i < scenes.LoadedCount() && !wanted; ++i) {
    const nlohmann::json& settings = scenes.LoadedAt(i).Settings();
    const auto it = settings.find("navigationMesh");
    // The type is tested before the value is read, since get<bool> throws on other JSON types; a
    // setting of 1 or "true" therefore counts as not asking.
    wanted = it != settings.end() && it->is_boolean() && it->get<bool>();
  }
  if (!wanted) return;
  std::string error;
  if (!engine::Navigation::Of(GetWorld()).BuildFromScene({}, &error))
    logging::Error(kTag, "GameplaySceneManager: no navigation mesh for the gameplay world: {}", error);
}

void GameplaySceneManager::OnSceneUnloaded(engine::Scene scene) {
  if (GameplaySceneData* data = GetSceneData(scene.Name())) {
    logging::Info(kTag, "Scene unloaded properly {}", scene.Name());
    // With the flag cleared, the next Load fetches this scene again instead of skipping it.
    data->isLoaded = false;
  }
}

}  // namespace orvane::gralmok
