/*
 * Builds a flat array of nodes from the asset and runs it from node 0. Each tick walks down from
 * the root: a node that is not running is entered, and one that answers Success or Failure is
 * finished, its answer staying in the node's status. Later ticks compare those kept answers with
 * fresh ones to decide whether running work must be aborted. OnStart and OnEnd pair up through
 * Enter on one side and Finish or Abort on the other.
 */
#include "bt/BehaviorTree.hpp"

#include "bt/TaskFields.hpp"
#include "engine/core/Object.hpp"

namespace bt {

engine::Object* Task::Owner() const { return tree_ ? tree_->Owner() : nullptr; }

BuildResult BehaviorTree::Build(std::shared_ptr<const TreeAsset> asset, const TaskRegistry& registry,
                                engine::Object* owner) {
  BuildResult result;
  if (!asset || asset->Nodes().empty()) {
    result.error = "no tree";
    return result;
  }
  std::unique_ptr<BehaviorTree> tree(new BehaviorTree());
  tree->asset_ = asset;
  tree->owner_ = owner;
  tree->variables_.Declare(asset->Variables());
  if (owner)
    for (const Variable& v : asset->Variables())
      if (v.ownerTransform) tree->variables_.SetTransform(v.name, &owner->GetTransform());
  const auto& defs = asset->Nodes();
  tree->nodes_.resize(defs.size());
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const NodeDef& d = defs[i];
    Node& n = tree->nodes_[i];
    n.type = d.type;
    n.abort = d.abort;
    n.repeatCount = d.repeatCount;
    n.repeatForever = d.repeatForever;
    n.endOnFailure = d.endOnFailure;
    // Child indices of all nodes share one array, and each node owns a run of it. If node 0 has
    // children 1 and 4, and node 1 has children 2 and 3, children_ starts 1, 4, 2, 3 and node 1
    // has childBegin 2.
    n.childBegin = static_cast<std::int32_t>(tree->children_.size());
    n.childCount = static_cast<std::int32_t>(d.children.size());
    for (int c : d.children) tree->children_.push_back(c);
    if (d.type != NodeType::Task) continue;
    std::unique_ptr<Task> task = registry.Create(d.task);
    if (!task) {
      result.error = asset->Name() + ": no task type '" + d.task + "'";
      return result;
    }
    // The tree is on the heap and only its unique_ptr is moved into the result, so this raw
    // pointer stays valid.
    task->tree_ = tree.get();
    TaskFields fields(&d.fields, tree->variables_, d.task);
    task->Describe(fields);
    fields.ReportUnknownFields();
    for (const std::string& p : fields.Problems()) result.problems.push_back(asset->Name() + ": " + p);
    n.task = task.get();
    n.reevaluable = task->Kind() == TaskKind::Conditional;
    tree->tasks_.push_back(std::move(task));
  }
  // Inverters over conditions can be re-evaluated too; children come after
  // their parent in pre-order, so walk backwards.
  for (std::size_t i = tree->nodes_.size(); i-- > 0;) {
    Node& n = tree->nodes_[i];
    if (n.type == NodeType::Inverter)
      n.reevaluable = tree->nodes_[static_cast<std::size_t>(tree->Child(n, 0))].reevaluable;
  }
  result.tree = std::move(tree);
  return result;
}

BehaviorTree::~BehaviorTree() { Stop(); }

Status BehaviorTree::Tick() {
  // Every task is awakened before any node is entered, once in the tree's life; Stop and restarts
  // do not repeat it.
  if (!awake_) {
    awake_ = true;
    for (auto& t : tasks_) t->OnAwake();
  }
  if (complete_) {
    if (!asset_->RestartWhenComplete()) return last_;
    complete_ = false;
  }
  last_ = TickNode(0);
  complete_ = last_ != Status::Running;
  ++ticks_;
  return last_;
}

void BehaviorTree::Stop() {
  // Does nothing when the root is not running, so stopping twice, or destroying a stopped tree,
  // ends no task a second time.
  if (!nodes_.empty()) Abort(0);
  complete_ = false;
  last_ = Status::Inactive;
}

void BehaviorTree::Enter(Node& n) {
  n.running = true;
  n.status = Status::Running;
  n.current = 0;
  n.repeats = 0;
  // Answers of an earlier run must not be taken for this run's.
  for (std::int32_t k = 0; k < n.childCount; ++k)
    nodes_[static_cast<std::size_t>(Child(n, k))].status = Status::Inactive;
  if (n.task) n.task->OnStart();
}

void BehaviorTree::Finish(Node& n, Status s) {
  n.running = false;
  n.status = s;
  if (n.task) n.task->OnEnd();
}

// Goes children first, so OnEnd reaches the deepest running tasks before their parents are marked
// inactive. Finished or unstarted nodes are left alone, which lets callers abort any child without
// checking it.
void BehaviorTree::Abort(std::int32_t i) {
  Node& n = nodes_[static_cast<std::size_t>(i)];
  if (!n.running) return;
  for (std::int32_t k = 0; k < n.childCount; ++k) Abort(Child(n, k));
  n.running = false;
  n.status = Status::Inactive;
  if (n.task) n.task->OnEnd();
}

// Asks a condition again without OnStart or OnEnd and leaves the node's status as it is, so the
// caller can still compare old and new. Valid only for nodes marked reevaluable: a conditional
// task, or inverters leading down to one.
Status BehaviorTree::Reevaluate(std::int32_t i) {
  Node& n = nodes_[static_cast<std::size_t>(i)];
  if (n.task) {
    const Status s = n.task->OnUpdate();
    return s == Status::Inactive ? Status::Failure : s;
  }
  const Status s = Reevaluate(Child(n, 0));  // an inverter
  return s == Status::Success ? Status::Failure : s == Status::Failure ? Status::Success : s;
}

bool BehaviorTree::ConditionsChanged(std::int32_t i) {
  Node& n = nodes_[static_cast<std::size_t>(i)];
  for (std::int32_t k = 0; k < n.childCount; ++k) {
    const std::int32_t c = Child(n, k);
    Node& cn = nodes_[static_cast<std::size_t>(c)];
    if (!cn.reevaluable || cn.status == Status::Inactive || cn.status == Status::Running) continue;
    if (Reevaluate(c) != cn.status) return true;
  }
  return false;
}

Status BehaviorTree::TickNode(std::int32_t i) {
  Node& n = nodes_[static_cast<std::size_t>(i)];
  if (!n.running) Enter(n);
  switch (n.type) {
    case NodeType::Task: {
      Status s = n.task->OnUpdate();
      // Inactive marks a node with no answer in this run, so it cannot be kept as a finished
      // task's result.
      if (s == Status::Inactive) s = Status::Failure;
      if (s != Status::Running) Finish(n, s);
      return s;
    }
    case NodeType::Sequence:
    case NodeType::Selector:
      return TickSequenceOrSelector(i);
    case NodeType::Parallel:
      return TickParallel(i);
    case NodeType::Inverter: {
      Status s = TickNode(Child(n, 0));
      if (s == Status::Running) return s;
      s = s == Status::Success ? Status::Failure : Status::Success;
      Finish(n, s);
      return s;
    }
    case NodeType::Repeater: {
      const std::int32_t c = Child(n, 0);
      const Status s = TickNode(c);
      if (s == Status::Running) return s;
      if (s == Status::Failure && n.endOnFailure) {
        Finish(n, s);
        return s;
      }
      ++n.repeats;
      // With repeatCount 3 and a child that finishes at once, two ticks return Running and the
      // third returns the child's last answer. A count of 0 or less still runs one pass.
      if (!n.repeatForever && n.repeats >= n.repeatCount) {
        Finish(n, s);
        return s;
      }
      // One pass per tick, so a child that finishes at once cannot spin.
      nodes_[static_cast<std::size_t>(c)].status = Status::Inactive;
      return Status::Running;
    }
  }
  return Status::Failure;
}

Status BehaviorTree::TickSequenceOrSelector(std::int32_t i) {
  Node& n = nodes_[static_cast<std::size_t>(i)];
  // A sequence stops at the first Failure and a selector at the first Success; running out of
  // children gives the opposite answer.
  const Status stopOn = n.type == NodeType::Sequence ? Status::Failure : Status::Success;
  const Status allDone = n.type == NodeType::Sequence ? Status::Success : Status::Failure;

  // This composite's own conditions, while a later child runs.
  if ((n.abort == AbortType::Self || n.abort == AbortType::Both) && n.current < n.childCount) {
    for (std::int32_t k = 0; k < n.current; ++k) {
      const std::int32_t c = Child(n, k);
      Node& cn = nodes_[static_cast<std::size_t>(c)];
      if (!cn.reevaluable || cn.status == Status::Inactive) continue;
      const Status s = Reevaluate(c);
      if (s == cn.status) continue;
      // Finish does not touch children, so the running child must be aborted here or its task
      // would miss OnEnd.
      Abort(Child(n, n.current));
      cn.status = s;
      if (s == stopOn) {
        Finish(n, s);
        return s;
      }
      n.current = k + 1;
      break;
    }
  }
  // Conditions of earlier composite children that asked to abort lower priorities.
  for (std::int32_t k = 0; k < n.current && n.current < n.childCount; ++k) {
    const std::int32_t c = Child(n, k);
    const Node& cn = nodes_[static_cast<std::size_t>(c)];
    const bool watches = cn.abort == AbortType::LowerPriority || cn.abort == AbortType::Both;
    if (!watches || cn.running || cn.status == Status::Inactive) continue;
    if (!ConditionsChanged(c)) continue;
    // Say child 0 of a selector is a sequence that failed on its condition, and child 1 is
    // running. When the condition turns to Success, child 1 is aborted and current goes back to 0;
    // the loop below then enters the sequence afresh in this same tick.
    Abort(Child(n, n.current));
    n.current = k;
    break;
  }

  // Children that finish at once are passed in a single tick. Without children the loop is
  // skipped, so an empty sequence succeeds and an empty selector fails.
  while (n.current < n.childCount) {
    const Status s = TickNode(Child(n, n.current));
    if (s == Status::Running) return s;
    if (s == stopOn) {
      Finish(n, s);
      return s;
    }
    ++n.current;
  }
  Finish(n, allDone);
  return allDone;
}

Status BehaviorTree::TickParallel(std::int32_t i) {
  Node& n = nodes_[static_cast<std::size_t>(i)];
  bool anyRunning = false;
  for (std::int32_t k = 0; k < n.childCount; ++k) {
    const std::int32_t c = Child(n, k);
    const Node& cn = nodes_[static_cast<std::size_t>(c)];
    if (!cn.running && cn.status != Status::Inactive) continue;  // finished in this run
    const Status s = TickNode(c);
    if (s == Status::Failure) {
      // One failure ends the whole node: siblings still running are aborted, and those after this
      // child are not ticked. Success needs every child finished, though they may finish on
      // different ticks.
      for (std::int32_t o = 0; o < n.childCount; ++o) Abort(Child(n, o));
      Finish(n, s);
      return s;
    }
    anyRunning = anyRunning || s == Status::Running;
  }
  if (anyRunning) return Status::Running;
  Finish(n, Status::Success);
  return Status::Success;
}

}  // namespace bt
