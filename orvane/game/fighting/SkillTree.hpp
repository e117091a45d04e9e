#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/fighting/SkillTreeNode.hpp"

namespace orvane::gralmok {

// The skills one slot can hold, as a tree: a skill can be bought once its
// parent's is owned. Parent links are made when the tree is first used.
class SkillTree : public engine::Asset {
 public:
  SkillTree() = default;
  SkillTree(const SkillTree& o) : Asset(o), root(o.root) {}
  SkillTree& operator=(const SkillTree& o) {
    Asset::operator=(o);
    root = o.root;
    linked_ = false;
    return *this;
  }

  // Null for a tree without root.
  const SkillTreeNode* Root() const;
  // Depth first from the root; null when no node has the id.
  const SkillTreeNode* FindSkillNode(std::string_view id) const;
  static const SkillTreeNode* FindSkillNode(std::string_view id, const SkillTreeNode& node);
  std::vector<const engine::Template*> GetAllSkills() const;

  std::optional<SkillTreeNode> root;

 private:
  mutable bool linked_ = false;

  ENGINE_FIELDS(SkillTree, root)
};

}  // namespace orvane::gralmok
