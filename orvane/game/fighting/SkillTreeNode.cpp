/*
 * Nodes own their children by value, so a skill tree is one nested structure walked by recursion.
 * Linking parents and gathering templates both start at any node and cover everything below it,
 * with gathering appending to one shared vector.
 */
#include "orvane/game/fighting/SkillTreeNode.hpp"

#include "log/Log.hpp"
#include "orvane/game/fighting/SkillRepository.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillTreeNode);

const std::string& SkillTreeNode::ID() const {
  const engine::Template* t = Template();
  if (!t) {
    logging::Error("skills", "SkillTreeNode is Null");
    static const std::string kNone;
    return kNone;
  }
  // Read once and kept: a template assigned after the first successful call does not change the
  // id.
  if (!idRead_) {
    id_ = SkillRepository::SkillIDOf(*t);
    idRead_ = true;
  }
  return id_;
}

const std::string* SkillTreeNode::GetIcon(SkillIconType type) const {
  switch (type) {
    case SkillIconType::Normal:
      return &iconNormal;
    case SkillIconType::Disabled:
      return &iconDisabled;
  }
  return nullptr;
}

void SkillTreeNode::Initialize() {
  for (SkillTreeNode& child : children) {
    // A plain pointer to the owning node, so moving or copying nodes calls for linking them again.
    child.SetParent(this);
    child.Initialize();
  }
}

std::vector<const engine::Template*> SkillTreeNode::GetAllSkills() const {
  std::vector<const engine::Template*> out;
  AddSkills(out);
  return out;
}

void SkillTreeNode::AddSkills(std::vector<const engine::Template*>& out) const {
  if (const engine::Template* t = Template())
    out.push_back(t);
  else
    logging::Error("skills", "SkillTreeNode is Null");
  for (const SkillTreeNode& child : children) child.AddSkills(out);
}

}  // namespace orvane::gralmok
