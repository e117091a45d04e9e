#pragma once
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/fighting/SkillData.hpp"
#include "orvane/game/fighting/SkillTree.hpp"

namespace orvane::gralmok {

// The skill trees, one per choosable slot (tree t fills slot t + 1), and the
// data of the basic attack that slot 0 always holds.
class SkillTreesDataHolder : public engine::Asset {
 public:
  // Every tree's templates, tree after tree.
  std::vector<const engine::Template*> GetAllSkillsInTrees() const {
    std::vector<const engine::Template*> out;
    for (const auto& tree : skillTrees)
      if (const SkillTree* t = tree.Get())
        if (const SkillTreeNode* root = t->Root()) root->AddSkills(out);
    return out;
  }

  engine::AssetRef<SkillData> basicAttack;
  // An editor folder, not read while the game runs.
  std::string skillsPath = "Assets/CustomGameData/SkillConfigs/SpecificSkills";
  std::vector<engine::AssetRef<SkillTree>> skillTrees;

  ENGINE_FIELDS(SkillTreesDataHolder, basicAttack, skillsPath, skillTrees)
};

}  // namespace orvane::gralmok
