#pragma once
#include "bt/BehaviorTreeComponent.hpp"
#include "bt/TreeAsset.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Gives the autoplay bot's character its behaviour tree once it starts: the
// bot's tasks are registered first, so the tree can name them.
class AutoplayBotBehavior : public engine::Component {
 public:
  void OnStart() override;

  engine::AssetRef<bt::TreeAsset> behavior;
  engine::Ref<bt::BehaviorTreeComponent> tree;

  ENGINE_FIELDS(AutoplayBotBehavior, behavior, tree)
};

}  // namespace orvane::gralmok
