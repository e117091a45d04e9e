/*
 * Searches and flattens the skill trees for its callers. The look-ups go through SkillTrees(),
 * which falls back to the configuration when the component has no trees of its own.
 */
#include "orvane/game/fighting/SkillTreeController.hpp"

#include "orvane/game/fighting/SkillConfigs.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillTreeController);
ENGINE_TYPE(SkillTreeController);

const std::vector<engine::AssetRef<SkillTree>>& SkillTreeController::SkillTrees() {
  // Trees already set on the component take precedence. The flag is set even if the configuration
  // supplied nothing, so it is consulted at most once.
  if (skillTrees.empty() && !taken_) {
    if (const SkillTreesDataHolder* holder = SkillConfigs::Current().SkillTreesConfig())
      skillTrees = holder->skillTrees;
    taken_ = true;
  }
  return skillTrees;
}

const SkillTreeNode* SkillTreeController::FindSkillNode(std::string_view id) {
  // Trees are searched in list order, so an id present in two trees resolves to the earlier one;
  // empty references are skipped.
  for (const auto& tree : SkillTrees())
    if (const SkillTree* t = tree.Get())
      if (const SkillTreeNode* node = t->FindSkillNode(id)) return node;
  return nullptr;
}

std::vector<const SkillTreeNode*> SkillTreeController::GetSkillNodes() {
  std::vector<const SkillTreeNode*> out;
  for (const auto& tree : SkillTrees())
    if (const SkillTree* t = tree.Get())
      if (const SkillTreeNode* root = t->Root()) AddToListRecursive(out, *root);
  return out;
}

std::vector<const SkillTreeNode*> SkillTreeController::GetSkillNodes(int treeIndex) {
  std::vector<const SkillTreeNode*> out;
  const auto& trees = SkillTrees();
  // An index out of range gives an empty list, as does an empty reference or a tree without a
  // root.
  if (treeIndex < 0 || static_cast<std::size_t>(treeIndex) >= trees.size()) return out;
  if (const SkillTree* t = trees[static_cast<std::size_t>(treeIndex)].Get())
    if (const SkillTreeNode* root = t->Root()) AddToListRecursive(out, *root);
  return out;
}

void SkillTreeController::AddToListRecursive(std::vector<const SkillTreeNode*>& list,
                                             const SkillTreeNode& node) {
  // Parents go in before their children: a root A with children B and C, where B has a child D,
  // yields A, B, D, C. The pointers refer to nodes inside the trees, so the list does not own
  // them.
  list.push_back(&node);
  for (const SkillTreeNode& child : node.Children()) AddToListRecursive(list, child);
}

}  // namespace orvane::gralmok
