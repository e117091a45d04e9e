#pragma once
#include <string>
#include <vector>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"

namespace orvane::gralmok {

enum class SkillIconType { Normal = 0, Disabled = 1 };

// One skill of a tree: its template, its pictures and the skills that open
// up once it is owned.
class SkillTreeNode {
 public:
  // The template's skill id; empty (logged) without a template.
  const std::string& ID() const;
  const engine::Template* Template() const { return skillTemplate.Get(); }
  const std::string& IconNormal() const { return iconNormal; }
  const std::string& IconDisabled() const { return iconDisabled; }
  // None for a type outside the enumeration.
  const std::string* GetIcon(SkillIconType type) const;
  std::vector<SkillTreeNode>& Children() { return children; }
  const std::vector<SkillTreeNode>& Children() const { return children; }
  const SkillTreeNode* Parent() const { return parent_; }
  bool IsRoot() const { return parent_ == nullptr; }
  void SetParent(const SkillTreeNode* node) { parent_ = node; }
  // Links every child below this node to its parent.
  void Initialize();
  // This node's template, then its children's, depth first.
  std::vector<const engine::Template*> GetAllSkills() const;
  void AddSkills(std::vector<const engine::Template*>& out) const;

  engine::AssetRef<engine::Template> skillTemplate;
  // Pictures by resource path.
  std::string iconNormal;
  std::string iconDisabled;
  std::vector<SkillTreeNode> children;

 private:
  const SkillTreeNode* parent_ = nullptr;
  mutable std::string id_;
  mutable bool idRead_ = false;

  ENGINE_FIELDS(SkillTreeNode, skillTemplate, iconNormal, iconDisabled, children)
};

}  // namespace orvane::gralmok
