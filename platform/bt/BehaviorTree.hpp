#pragma once
// One running behaviour tree, built from a TreeAsset with tasks made by the
// registry, ticked by its owner once per frame. A tick allocates nothing.
//
// Composites keep their place between ticks: a running child is ticked again
// on the next tick. Conditional aborts re-evaluate conditions that already
// answered: "Self" re-evaluates a composite's own conditional children while
// a later child runs; "LowerPriority" re-evaluates them while a later sibling
// of the composite runs. When one answers differently, whatever runs after it
// is aborted and execution resumes at that condition.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bt/SharedVariables.hpp"
#include "bt/Status.hpp"
#include "bt/Task.hpp"
#include "bt/TaskRegistry.hpp"
#include "bt/TreeAsset.hpp"

namespace bt {

class BehaviorTree;

struct BuildResult {
  std::unique_ptr<BehaviorTree> tree;
  std::string error;                  // the tree could not be built (unknown task)
  std::vector<std::string> problems;  // built, with field defaults kept where these say
};

class BehaviorTree {
 public:
  static BuildResult Build(std::shared_ptr<const TreeAsset> asset, const TaskRegistry& registry,
                           engine::Object* owner = nullptr);
  ~BehaviorTree();
  BehaviorTree(const BehaviorTree&) = delete;
  BehaviorTree& operator=(const BehaviorTree&) = delete;

  // Runs one tick (starting the tree on the first). A finished tree starts
  // over on the next tick when its asset says restartWhenComplete; else it
  // keeps answering its final status.
  Status Tick();
  // Aborts whatever runs; the next Tick starts from the root.
  void Stop();

  Status LastStatus() const { return last_; }
  std::uint64_t TickCount() const { return ticks_; }
  SharedVariables& Variables() { return variables_; }
  const TreeAsset& Asset() const { return *asset_; }
  std::shared_ptr<const TreeAsset> AssetPtr() const { return asset_; }
  engine::Object* Owner() const { return owner_; }
  std::size_t NodeCount() const { return nodes_.size(); }

 private:
  struct Node {
    NodeType type = NodeType::Task;
    AbortType abort = AbortType::None;
    bool running = false;
    bool reevaluable = false;  // a conditional task, maybe under inverters
    Status status = Status::Inactive;
    std::int32_t childBegin = 0;  // into children_
    std::int32_t childCount = 0;
    std::int32_t current = 0;
    std::int32_t repeats = 0;
    std::int32_t repeatCount = 1;
    bool repeatForever = false;
    bool endOnFailure = false;
    Task* task = nullptr;
  };
  BehaviorTree() = default;

  std::int32_t Child(const Node& n, std::int32_t k) const {
    return children_[static_cast<std::size_t>(n.childBegin + k)];
  }
  Status TickNode(std::int32_t i);
  Status TickSequenceOrSelector(std::int32_t i);
  Status TickParallel(std::int32_t i);
  void Enter(Node& n);
  void Finish(Node& n, Status s);
  void Abort(std::int32_t i);
  Status Reevaluate(std::int32_t i);
  bool ConditionsChanged(std::int32_t i);

  std::shared_ptr<const TreeAsset> asset_;
  engine::Object* owner_ = nullptr;
  SharedVariables variables_;
  std::vector<Node> nodes_;
  std::vector<std::int32_t> children_;
  std::vector<std::unique_ptr<Task>> tasks_;
  bool awake_ = false;
  bool complete_ = false;
  Status last_ = Status::Inactive;
  std::uint64_t ticks_ = 0;
};

}  // namespace bt
