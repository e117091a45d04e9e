#pragma once
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Scene.hpp"
#include "engine/data/SceneFile.hpp"
#include "engine/data/SceneLoad.hpp"

namespace engine {

class ObjectTreeBuilder;

// The scenes of one world: loading them from data/Scenes/<name>.json alone
// or next to the open ones, unloading, the active scene (where new objects
// go) and the notifications that follow. Loads and unloads happen at the end
// of a frame (a load started with LoadAsync is spread over several frames),
// so no component's hook is running when objects come and go.
//
// Objects made before the first scene was loaded belong to no named scene;
// a single-mode load removes them like the objects of any open scene.
// Objects kept across scene loads (Object::KeepAcrossSceneLoads) stay.
class Scenes {
 public:
  explicit Scenes(World& world);
  ~Scenes();
  Scenes(const Scenes&) = delete;
  Scenes& operator=(const Scenes&) = delete;

  static Scenes& Of(World& world);
  static Scenes& Current() { return Of(World::Get()); }

  // The build list (data/Scenes/BuildList.json), read on first use.
  const BuildList& Build();
  int SceneCountInBuild() { return Build().Count(); }

  // Loads the scene at the end of this frame, at once. The returned scene is
  // valid from now on and loaded after that frame; an invalid scene (logged)
  // when the file is missing or unreadable.
  Scene Load(std::string_view name, LoadMode mode = LoadMode::Single);
  Scene Load(int buildIndex, LoadMode mode = LoadMode::Single);
  // Loads over the coming frames (a few objects per frame), one load after
  // another in the order asked. Never null: a load that cannot start is done
  // and failed at once.
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
  // Unloads the scene at the end of this frame: its objects are destroyed and
  // the unloaded notification follows. False for a scene the world does not
  // have. A scene still loading stops loading.
  bool Unload(Scene scene);

  Scene Active() const { return Scene(active_); }
  // Makes a loaded scene the one new objects go to. False when not loaded.
  bool SetActive(Scene scene);

  // Loaded scenes in the order they were loaded.
  int LoadedCount() const;
  Scene LoadedAt(int index) const;
  // The first loaded scene of that name or build index, or an invalid scene.
  Scene FindByName(std::string_view name) const;
  Scene FindByBuildIndex(int buildIndex);
  Scene SceneOf(const Object& object) const;

  // How many objects a spread load builds per frame (at least one root each
  // frame, whatever its size).
  void SetObjectsPerFrame(std::size_t count) { objectsPerFrame_ = count == 0 ? 1 : count; }

  // (scene, mode) after a scene's objects are switched on.
  Callbacks<Scene, LoadMode>& SceneLoaded() { return sceneLoaded_; }
  // (scene) after a scene's objects are destroyed; the scene still answers
  // Name() during the call.
  Callbacks<Scene>& SceneUnloaded() { return sceneUnloaded_; }
  // (previous, next).
  Callbacks<Scene, Scene>& ActiveSceneChanged() { return activeChanged_; }

  // For Scene's look-ups.
  struct Record {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    nlohmann::json settings = nlohmann::json::object();
    bool loaded = false;
  };
  const Record* Find(int handle) const;

 private:
  struct Job;
  void RunEndOfFrame();
  std::shared_ptr<SceneLoad> Start(std::string_view name, LoadMode mode, bool atOnce);
  // Builds some of the job's roots; true when all are built.
  bool Advance(Job& job, std::size_t budget);
  void Complete(Job& job);
  void UnloadNow(int handle);
  void SetActiveHandle(int handle);

  World& world_;
  World::HookId hook_ = 0;
  std::optional<BuildList> build_;
  std::vector<Record> records_;  // loading and loaded, in the order started
  std::deque<std::unique_ptr<Job>> jobs_;
  std::vector<int> unloads_;
  int active_ = 0;
  std::size_t objectsPerFrame_ = 64;
  bool running_ = false;
  Callbacks<Scene, LoadMode> sceneLoaded_;
  Callbacks<Scene> sceneUnloaded_;
  Callbacks<Scene, Scene> activeChanged_;
};

}  // namespace engine
