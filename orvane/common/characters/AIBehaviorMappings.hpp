/*
 * Finds a behaviour tree by using the tier as an index into a list that comes from data.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "bt/TreeAsset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::common {

// The scene's behaviour tree for each animal tier.
class AIBehaviorMappings : public SingletonBehaviour<AIBehaviorMappings> {
 public:
  AIBehaviorMappings() = default;
  AIBehaviorMappings(const AIBehaviorMappings& o) : SingletonBehaviour(o), behaviors(o.behaviors) {}
  // Copies the list alone; the singleton base is left as it is.
  AIBehaviorMappings& operator=(const AIBehaviorMappings& o) {
    behaviors = o.behaviors;
    return *this;
  }

  // Null for a tier without an entry.
  std::shared_ptr<const bt::TreeAsset> GetBehavior(std::int32_t tier) const {
    // With three entries, tiers 0 to 2 have a slot, while -1 and 3 give null.
    if (tier < 0 || static_cast<std::size_t>(tier) >= behaviors.size()) return nullptr;
    return behaviors[static_cast<std::size_t>(tier)].Shared();
  }

  std::vector<engine::AssetRef<bt::TreeAsset>> behaviors;

  ENGINE_FIELDS(AIBehaviorMappings, behaviors)
};

}  // namespace orvane::common
