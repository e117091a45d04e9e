#pragma once

namespace engine {

class World;
class Component;

// Runs the routines and timed invocations of one world's components.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(&world) {}
  void StopAll(Component&) {}
  void CancelInvokes(Component&) {}
  void RunFrame() {}
  void RunFixedStep() {}
  void RunEndOfFrame() {}
  void Clear() {}

 private:
  World* world_;
};

}  // namespace engine
