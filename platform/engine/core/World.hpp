#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LayerTable.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"

namespace engine {

class ObjectRegistry;

// Where in a frame a platform service wants to run. A frame is, in order:
// deliver messages -> fixed steps -> frame hooks -> routines and invocations
// -> late frame hooks -> presentation -> end of frame.
enum class Phase : std::uint8_t {
  DeliverMessages,  // network and service callbacks
  BeforeFixedStep,  // once per fixed step, before components' fixed hooks
  AfterFixedStep,   // once per fixed step, after them (physics simulate, contacts)
  BeforeFrame,
  AfterFrame,
  AfterLateFrame,  // animation, audio, cameras
  EndOfFrame,
  Count
};

struct WorldDef {
  std::string name = "world";
  std::uint64_t seed = 0x5eed;
  ClockKind clock = ClockKind::Virtual;
  float fixedDeltaTime = 0.02f;
};

// Owns all per-client state. Static-looking calls go to World::Current(),
// which is set while the world steps or inside a World::Scope.
class World {
 public:
  explicit World(WorldDef def = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();
  // Current() for code that cannot run outside a world.
  static World& Get();

  // Makes a world current for its lifetime and restores the previous one.
  class Scope {
   public:
    explicit Scope(World& w);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    World* previous_;
  };

  const std::string& Name() const { return def_.name; }
  ClockKind Clock() const { return def_.clock; }
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Random& GetRandom() { return random_; }

  // Runs one frame. On the virtual clock the frame lasts dt seconds; on the
  // real clock dt is ignored and the time since the previous Step is used.
  void Step(float dt = 0.0f);

  // Per-world services: one instance of T per world, created on first use and
  // destroyed with the world, in reverse order of creation.
  template <class T>
  T& Service();
  template <class T>
  T* FindService();
  template <class T, class... Args>
  T& EmplaceService(Args&&... args);

  // Hooks run by Step at a phase of each frame. Ids are never reused.
  using HookId = std::uint64_t;
  HookId AddPhaseHook(Phase phase, std::function<void()> hook);
  void RemovePhaseHook(HookId id);

  // Runs the components' hooks of a frame. The world's own object registry is
  // the driver unless another one is set (nullptr restores it).
  struct FrameDriver {
    virtual ~FrameDriver() = default;
    virtual void BeginFrame() {}  // before the fixed steps: OnStart of new components
    virtual void FixedStep() = 0;
    virtual void AfterFixedStep() {}  // after the AfterFixedStep phase
    virtual void Frame() = 0;
    virtual void Routines() = 0;
    virtual void LateFrame() = 0;
    virtual void EndOfFrame() = 0;
  };
  void SetFrameDriver(FrameDriver* driver);

  // Layer names and the collision matrix, shared by objects and physics.
  LayerTable& Layers() { return layers_; }
  const LayerTable& Layers() const { return layers_; }

  // The objects of this world.
  ObjectRegistry& Objects() { return *objects_; }
  const ObjectRegistry& Objects() const { return *objects_; }

  // Application events. Pausing and focus changes reach every component that
  // is switched on (OnAppPause, OnAppFocus); Quit sends OnAppQuit once and
  // raises QuitRequested() for the program's loop.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  void SetFocused(bool focused);
  bool Focused() const { return focused_; }
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  void SetRunInBackground(bool run) { runInBackground_ = run; }
  bool RunInBackground() const { return runInBackground_; }
  // Whether the program should keep stepping: not paused, and focused unless
  // it runs in the background.
  bool ShouldRunFrames() const { return !paused_ && (focused_ || runInBackground_); }

 private:
  struct ServiceBase {
    virtual ~ServiceBase() = default;
  };
  template <class T>
  struct ServiceBox final : ServiceBase {
    template <class... Args>
    explicit ServiceBox(Args&&... args) : value(std::forward<Args>(args)...) {}
    T value;
  };
  static std::size_t NextServiceSlot();
  template <class T>
  static std::size_t ServiceSlot() {
    static const std::size_t slot = NextServiceSlot();
    return slot;
  }
  void RunPhase(Phase phase);

  WorldDef def_;
  LayerTable layers_;  // before the services, which may read it until they go
  Time time_;
  Random random_;
  std::chrono::steady_clock::time_point startedAt_;
  std::chrono::steady_clock::time_point lastStep_;
  std::vector<ServiceBase*> slots_;  // by service slot
  std::vector<std::unique_ptr<ServiceBase>> creationOrder_;
  struct Hook {
    HookId id;
    std::function<void()> fn;
    bool alive = true;
  };
  // Boxed so a hook that adds or removes hooks while it runs stays valid.
  std::vector<std::unique_ptr<Hook>> hooks_[static_cast<std::size_t>(Phase::Count)];
  bool hooksRemoved_ = false;
  HookId nextHookId_ = 1;
  std::unique_ptr<ObjectRegistry> objects_;
  FrameDriver* driver_ = nullptr;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool runInBackground_ = false;
};

template <class T>
T* World::FindService() {
  const std::size_t slot = ServiceSlot<T>();
  if (slot >= slots_.size() || !slots_[slot]) return nullptr;
  return &static_cast<ServiceBox<T>*>(slots_[slot])->value;
}

template <class T, class... Args>
T& World::EmplaceService(Args&&... args) {
  if (T* existing = FindService<T>()) return *existing;
  const std::size_t slot = ServiceSlot<T>();
  auto box = std::make_unique<ServiceBox<T>>(std::forward<Args>(args)...);
  if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
  slots_[slot] = box.get();
  creationOrder_.push_back(std::move(box));
  return static_cast<ServiceBox<T>*>(slots_[slot])->value;
}

template <class T>
T& World::Service() {
  if (T* existing = FindService<T>()) return *existing;
  return EmplaceService<T>();
}

}  // namespace engine
