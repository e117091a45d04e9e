#pragma once
#include <string_view>
#include <vector>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/fighting/SkillTree.hpp"

namespace orvane::gralmok {

// The skill trees the screens and the buying rules look into; taken from the
// configuration on first use when none were set.
class SkillTreeController : public common::SingletonBehaviour<SkillTreeController> {
 public:
  const std::vector<engine::AssetRef<SkillTree>>& SkillTrees();
  // The first tree, in order, that has the id.
  const SkillTreeNode* FindSkillNode(std::string_view id);
  // Every node, tree after tree, each depth first.
  std::vector<const SkillTreeNode*> GetSkillNodes();
  // Empty for an index outside the trees.
  std::vector<const SkillTreeNode*> GetSkillNodes(int treeIndex);
  static void AddToListRecursive(std::vector<const SkillTreeNode*>& list, const SkillTreeNode& node);

  std::vector<engine::AssetRef<SkillTree>> skillTrees;

 private:
  bool taken_ = false;

  ENGINE_FIELDS(SkillTreeController, skillTrees)
};

}  // namespace orvane::gralmok
