#pragma once
// Runs a behaviour tree on an engine object, ticked once per frame. The tree
// comes from an external tree asset that may be replaced at run time (or
// cleared); tasks are made by the world's task registry.
#include <memory>
#include <string_view>

#include "bt/BehaviorTree.hpp"
#include "engine/core/Component.hpp"

namespace bt {

class BehaviorTreeComponent : public engine::Component {
 public:
  BehaviorTreeComponent() = default;
  // A copy runs the same external tree, with a tree of its own.
  BehaviorTreeComponent(const BehaviorTreeComponent& o);
  BehaviorTreeComponent& operator=(const BehaviorTreeComponent& o);
  ~BehaviorTreeComponent() override;

  // Ends the current tree (its running tasks are aborted) and builds the new
  // one for this object; nullptr leaves the object without a tree. A tree
  // that cannot be built is logged and leaves none.
  void SetExternalBehavior(std::shared_ptr<const TreeAsset> asset);
  const std::shared_ptr<const TreeAsset>& ExternalBehavior() const { return asset_; }

  BehaviorTree* Tree() const { return tree_.get(); }
  // The running tree's status after its last tick (Inactive without one).
  Status LastStatus() const { return tree_ ? tree_->LastStatus() : Status::Inactive; }

  // Shared variables of the current tree; false without a tree or variable.
  bool SetFloat(std::string_view name, float value);
  bool SetTransform(std::string_view name, engine::Transform* value);

  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Rebuild();

  std::shared_ptr<const TreeAsset> asset_;
  std::unique_ptr<BehaviorTree> tree_;
};

}  // namespace bt
