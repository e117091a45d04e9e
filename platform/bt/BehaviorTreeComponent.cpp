/*
 * Keeps an asset and the tree built from it, where the tree can be dropped and made again from the
 * asset. Setting an asset builds at once; a copied component has no tree until its first frame,
 * when OnFrame finds the asset without a tree and builds. Each frame then ticks whatever tree
 * exists.
 */
#include "bt/BehaviorTreeComponent.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"

namespace bt {

ENGINE_COMPONENT(BehaviorTreeComponent);

BehaviorTreeComponent::BehaviorTreeComponent(const BehaviorTreeComponent& o)
    : Component(o), asset_(o.asset_) {}

BehaviorTreeComponent& BehaviorTreeComponent::operator=(const BehaviorTreeComponent& o) {
  Component::operator=(o);
  // Without this check a self-assignment would throw away the tree that is running.
  if (this != &o) {
    tree_.reset();
    asset_ = o.asset_;
  }
  return *this;
}

BehaviorTreeComponent::~BehaviorTreeComponent() = default;

void BehaviorTreeComponent::SetExternalBehavior(std::shared_ptr<const TreeAsset> asset) {
  asset_ = std::move(asset);
  Rebuild();
}

void BehaviorTreeComponent::Rebuild() {
  tree_.reset();  // aborts what ran
  if (!asset_) return;
  BuildResult built = BehaviorTree::Build(asset_, GetWorld().Service<TaskRegistry>(), &GetObject());
  // Problems do not stop a build, so they are logged even when a tree comes out.
  for (const std::string& p : built.problems) logging::Warn("bt", "{}: {}", Name(), p);
  if (!built.tree) {
    logging::Error("bt", "{}: behaviour tree not built: {}", Name(), built.error);
    return;
  }
  tree_ = std::move(built.tree);
}

bool BehaviorTreeComponent::SetFloat(std::string_view name, float value) {
  return tree_ && tree_->Variables().SetFloat(name, value);
}

bool BehaviorTreeComponent::SetTransform(std::string_view name, engine::Transform* value) {
  return tree_ && tree_->Variables().SetTransform(name, value);
}

void BehaviorTreeComponent::OnFrame() {
  if (asset_ && !tree_) Rebuild();  // a copy builds its own on its first frame
  if (tree_) tree_->Tick();
}

void BehaviorTreeComponent::OnDisable() {
  // The tree is stopped but kept, so the next OnFrame ticks this one instead of building another.
  if (tree_) tree_->Stop();
}

void BehaviorTreeComponent::OnDestroy() { tree_.reset(); }

}  // namespace bt
