#pragma once
// A leaf of a behaviour tree, made by name from the task registry. The tree
// calls OnAwake once when it starts, OnStart each time the task is entered,
// OnUpdate on every tick while it runs, and OnEnd when it finished or was
// aborted. Conditional tasks may also be asked OnUpdate again after they
// finished, when a composite above them re-evaluates its conditions.
#include <cstdint>

#include "bt/Status.hpp"
#include "bt/TaskFields.hpp"
#include "bt/TransformRef.hpp"

namespace bt {

class BehaviorTree;

enum class TaskKind : std::uint8_t { Action, Conditional };

class Task {
 public:
  virtual ~Task() = default;

  virtual TaskKind Kind() const = 0;
  // Declares the fields a tree may set, by name (see TaskFields).
  virtual void Describe(TaskFields&) {}
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual Status OnUpdate() = 0;
  virtual void OnEnd() {}

  BehaviorTree& Tree() const { return *tree_; }
  // The object the tree runs on (null for a tree run without one).
  engine::Object* Owner() const;

 private:
  friend class BehaviorTree;
  BehaviorTree* tree_ = nullptr;
};

class ActionTask : public Task {
 public:
  TaskKind Kind() const final { return TaskKind::Action; }
};

class ConditionalTask : public Task {
 public:
  TaskKind Kind() const final { return TaskKind::Conditional; }
};

}  // namespace bt
