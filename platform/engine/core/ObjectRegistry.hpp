#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentIndex.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

namespace engine {

class RoutineScheduler;

// The objects of one world and the machinery that runs their components'
// hooks: activation, the per-step lists, OnStart, deferred destruction. It is
// the world's frame driver. Reached through World::Objects().
class ObjectRegistry final : public World::FrameDriver {
 public:
  explicit ObjectRegistry(World& world);
  ~ObjectRegistry() override;
  ObjectRegistry(const ObjectRegistry&) = delete;
  ObjectRegistry& operator=(const ObjectRegistry&) = delete;

  World& GetWorld() const { return *world_; }

  // Destroys every object now (children with their roots); used by ~World.
  void DestroyAll();

  // Objects in creation order; destroyed ones leave null entries until the end
  // of the frame.
  const std::vector<Object*>& Objects() const { return objects_; }
  std::size_t ObjectCount() const { return objects_.size() - objectHoles_; }
  // Counts the additions and removals of components and the changes of
  // parent anywhere in the world: what is looked up along the hierarchy
  // holds while it stands still.
  std::uint64_t ShapeVersion() const { return shapeVersion_; }

  // By type through the world's ComponentIndex (engine::FindFirst<T> and
  // FindAll<T> are the typed way in). FindAll's list is the registry's own,
  // valid until the next FindAll.
  Component* FindFirst(const FindQuery& query, bool includeInactive) {
    return index_.First(query, includeInactive);
  }
  const std::vector<Component*>& FindAll(const FindQuery& query, bool includeInactive);

  Object* FindObject(std::string_view nameOrPath) const;
  Object* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const;

  // Scenes are plain handles here; the data layer gives them meaning. New root
  // objects go to the active scene.
  int ActiveScene() const { return activeScene_; }
  void SetActiveScene(int scene) { activeScene_ = scene; }
  int NewSceneHandle() { return nextScene_++; }
  // Destroys now every root object of the scene, with its children.
  void DestroyScene(int scene);
  void RootObjects(int scene, std::vector<Object*>& out) const;

  // Layer names (0..31) of the world's layer table. Layer 0 is "Default".
  void SetLayerName(int layer, std::string_view name);
  std::string_view LayerName(int layer) const;
  int LayerFromName(std::string_view name) const;  // -1 when unknown

  // While a batch is open, components switched on are queued; closing the
  // last batch runs OnCreate of all of them, then OnEnable of all of them.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  // Application events, delivered to every component that is switched on.
  void SendAppPause(bool paused);
  void SendAppFocus(bool focused);
  void SendAppQuit();

  RoutineScheduler& Scheduler() { return *routines_; }

  // World::FrameDriver
  void BeginFrame() override;
  void FixedStep() override;
  void AfterFixedStep() override;
  void Frame() override;
  void Routines() override;
  void LateFrame() override;
  void EndOfFrame() override;

  // Counts for tests and tools.
  std::size_t PendingDestroyCount() const { return pendingObjects_.size() + pendingComponents_.size(); }

 private:
  friend class Object;
  friend class Component;
  friend class Transform;
  friend class RoutineScheduler;
  friend void Destroy(Object*, float);
  friend void Destroy(Component*, float);
  friend void DestroyImmediate(Object*);
  friend void DestroyImmediate(Component*);
  friend Object* Instantiate(const Object&, Transform*);

  // Keeps the world current and freed memory in limbo while engine code that
  // may run hooks is on the stack.
  class Busy {
   public:
    explicit Busy(ObjectRegistry& r);
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    ObjectRegistry& r_;
    World::Scope scope_;
  };

  enum List : int { kFixed = 0, kFrame = 1, kLate = 2 };

  Object* NewObject(std::string_view name, Transform* parent);
  Component* Attach(Object& o, std::unique_ptr<Component> c, const ComponentType& type);
  int Deliver(Object& o, std::string_view method, const Arg& arg);
  int Broadcast(Object& o, std::string_view method, const Arg& arg);
  int Upwards(Object& o, std::string_view method, const Arg& arg);
  void SetEnabled(Component& c, bool enabled);
  void SetActive(Object& o, bool active);
  bool Reparent(Transform& t, Transform* parent, bool keepWorldPose);
  // Recomputes active-in-hierarchy below o and runs the hooks that follow.
  void Propagate(Object& o);
  void Collect(Object& o, bool active);
  void Activate(std::size_t from);  // OnCreate then switch-on for scratch_[from..]
  void Reconcile(Component& c);
  void Register(Component& c);
  void Unregister(Component& c);
  void AddToList(Component& c, List which);
  void RemoveFromList(Component& c, List which);
  template <List Which>
  void Dispatch();

  void RequestDestroy(Object& o, float delay);
  void RequestDestroy(Component& c, float delay);
  void DestroyObjectNow(Object& o);
  void DestroyComponentNow(Component& c);
  void RunDueDestroys();
  void ReleaseObject(Object& o);
  void Compact();
  void FlushGraveyard();
  void SendToAll(int event, bool flag);

  World* world_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<Object*> objects_;
  std::vector<std::unique_ptr<Object>> owned_;  // parallel to objects_
  std::size_t objectHoles_ = 0;
  std::uint64_t shapeVersion_ = 1;
  std::array<std::vector<Component*>, 3> lists_;
  std::array<std::size_t, 3> listHoles_{};
  std::vector<Component*> pendingStart_;
  std::vector<Component*> scratch_;  // components being switched on or off, in stack regions
  std::vector<Component*> batchQueue_;
  std::vector<Object*> objectScratch_;  // same, for objects
  ComponentIndex index_;
  std::vector<Component*> found_;  // FindAll's answer
  struct PendingObject {
    Ref<Object> target;
    double due;
  };
  struct PendingComponent {
    Ref<Component> target;
    double due;
  };
  std::vector<PendingObject> pendingObjects_;
  std::vector<PendingComponent> pendingComponents_;
  std::vector<std::unique_ptr<Object>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  int busy_ = 0;
  int batchDepth_ = 0;
  int activeScene_ = 0;
  int nextScene_ = 1;
  bool clearing_ = false;
};

// Opens a batch for its lifetime: objects created or switched on inside it are
// all created and switched on together when it closes.
class ActivationBatch {
 public:
  explicit ActivationBatch(World& world);
  ActivationBatch();  // World::Current()
  ~ActivationBatch();
  ActivationBatch(const ActivationBatch&) = delete;
  ActivationBatch& operator=(const ActivationBatch&) = delete;

 private:
  ObjectRegistry& r_;
};

}  // namespace engine
