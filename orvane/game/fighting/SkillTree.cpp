/*
 * Answers look-ups on a stored skill tree. The member look-ups start at Root(), which sets up the
 * parent links on first access.
 */
#include "orvane/game/fighting/SkillTree.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillTree);

const SkillTreeNode* SkillTree::Root() const {
  if (root && !linked_) {
    // Links are derived from the stored tree, not part of it.
    auto& r = const_cast<SkillTreeNode&>(*root);
    r.SetParent(nullptr);
    r.Initialize();
    // Later calls skip the linking; assigning another tree clears the flag so the copied nodes get
    // linked afresh.
    linked_ = true;
  }
  return root ? &*root : nullptr;
}

const SkillTreeNode* SkillTree::FindSkillNode(std::string_view id) const {
  const SkillTreeNode* r = Root();
  return r ? FindSkillNode(id, *r) : nullptr;
}

const SkillTreeNode* SkillTree::FindSkillNode(std::string_view id, const SkillTreeNode& node) {
  // A node without a template cannot match, but its children are still searched.
  if (node.Template() && node.ID() == id) return &node;
  for (const SkillTreeNode& child : node.Children())
    if (const SkillTreeNode* found = FindSkillNode(id, child)) return found;
  return nullptr;
}

std::vector<const engine::Template*> SkillTree::GetAllSkills() const {
  const SkillTreeNode* r = Root();
  return r ? r->GetAllSkills() : std::vector<const engine::Template*>{};
}

}  // namespace orvane::gralmok
