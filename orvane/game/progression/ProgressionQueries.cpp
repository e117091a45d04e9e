/*
 * Answers questions about currencies, attributes and skills by combining the player's progress
 * records with the skill configuration and the skill trees. The small predicates for level, parent
 * and maximum are the building blocks; availability, newness and the two recursive collectors are
 * made from them. Skill progress is read through GetOrCreateProgress, so asking about a skill can
 * add an entry to the storage, which is why these methods take it non-const.
 */
#include "orvane/game/progression/ProgressionQueries.hpp"

#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/fighting/SkillConfigs.hpp"
#include "orvane/game/fighting/SkillTree.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"

namespace orvane::gralmok {

// The result points into `storage`, so a change made through it changes the player's balance.
// Names other than the two listed never add an entry.
common::Currency* ProgressionQueries::GetCurrency(std::string_view name, common::CurrencyStorage& storage) {
  if (common::Currency* found = storage.FindCurrency(name)) return found;
  if (name == "points" || name == "gems") return &storage.GetOrAddCurrency(name, 0);
  return nullptr;
}

int ProgressionQueries::GetAttributeLevel(AttributeType attribute, const AttributesStorage& storage) {
  switch (attribute) {
    case AttributeType::Health:
      return storage.Health();
    case AttributeType::Damage:
      return storage.Damage();
    case AttributeType::Defence:
      return storage.Defence();
    case AttributeType::Speed:
      return storage.Speed();
    default:
      return -1;
  }
}

bool ProgressionQueries::SetAttributeLevel(AttributeType attribute, int level, AttributesStorage& storage) {
  switch (attribute) {
    case AttributeType::Health:
      storage.SetHealth(level);
      return true;
    case AttributeType::Damage:
      storage.SetDamage(level);
      return true;
    case AttributeType::Defence:
      storage.SetDefence(level);
      return true;
    case AttributeType::Speed:
      storage.SetSpeed(level);
      return true;
    default:
      return false;
  }
}

int ProgressionQueries::GetAttributeMaxLevel(AttributeType attribute) {
  const PlayerGlobalConfig& global = GameConfigManager::Instance()->Get<PlayerGlobalConfig>();
  switch (attribute) {
    case AttributeType::Health:
      return global.HealthMaxLevel();
    case AttributeType::Damage:
      return global.DamageMaxLevel();
    case AttributeType::Defence:
      return global.DefenceMaxLevel();
    case AttributeType::Speed:
      return global.SpeedMaxLevel();
    default:
      return -1;
  }
}

// A level of 0 means not owned; the other queries rely on this by testing for > 0 or < 1.
int ProgressionQueries::GetSkillLevel(std::string_view skillID, SkillsStorage& skills) {
  return skills.GetOrCreateProgress(skillID).Level.Value();
}

bool ProgressionQueries::HasRequiredLevelForSkill(std::string_view skillID,
                                                  const ExperienceStorage& experience) {
  const std::shared_ptr<const SkillData> data = SkillConfigs::Current().GetSkillConfig(skillID);
  // The requirement is a float, so the level is converted for the comparison: level 5 meets 5.0
  // but not 5.5. Missing data is tested first because `data` may be null.
  return data && data->RequiredCharacterLevel() <= static_cast<float>(experience.ExperienceLevel());
}

bool ProgressionQueries::IsParentSkillUnlocked(std::string_view skillID, SkillsStorage& skills) {
  const SkillTreeNode* node = SkillTreeController::Instance()->FindSkillNode(skillID);
  // A node with no parent, or whose parent has an empty ID, has nothing to unlock first, so it
  // passes.
  if (!node || !node->Parent() || node->Parent()->ID().empty()) return true;
  return GetSkillLevel(node->Parent()->ID(), skills) > 0;
}

bool ProgressionQueries::IsSkillMaxedOut(std::string_view skillID, SkillsStorage& skills) {
  // The limit comes from the global skill config, so one maximum applies to every skill.
  return GetSkillLevel(skillID, skills) >= SkillConfigs::Current().GetSkillGlobalConfig().MaxSkillLevel();
}

bool ProgressionQueries::IsSkillAvailable(std::string_view skillID, PlayerProgress& progress) {
  // An owned skill stays available without the other checks, for example when the configuration
  // now asks for a higher level than the player has.
  if (GetSkillLevel(skillID, progress.skillsStorage) > 0) return true;
  return HasRequiredLevelForSkill(skillID, progress.experienceStorage) &&
         IsParentSkillUnlocked(skillID, progress.skillsStorage);
}

bool ProgressionQueries::WasSkillClickedAsNew(std::string_view skillID, SkillsStorage& skills) {
  return skills.GetOrCreateProgress(skillID).WasClickedAsNew;
}

bool ProgressionQueries::IsSkillNew(std::string_view skillID, PlayerProgress& progress) {
  // The level test is needed because IsSkillAvailable is also true for owned skills. A skill stops
  // being new once it is owned or was clicked.
  return IsSkillAvailable(skillID, progress) && GetSkillLevel(skillID, progress.skillsStorage) < 1 &&
         !WasSkillClickedAsNew(skillID, progress.skillsStorage);
}

void ProgressionQueries::CollectUnlocked(const SkillTreeNode& node, SkillsStorage& skills,
                                         std::vector<std::string>& out) {
  // Stops the whole branch at the first skill not owned, so an owned skill below it is not listed.
  // Parents come before their children in `out`.
  if (GetSkillLevel(node.ID(), skills) < 1) return;
  out.push_back(node.ID());
  for (const SkillTreeNode& child : node.Children()) CollectUnlocked(child, skills, out);
}

std::vector<std::string> ProgressionQueries::GetUnlockedSkillsInTree(int treeIndex, SkillsStorage& skills) {
  std::vector<std::string> out;
  const auto& trees = SkillTreeController::Instance()->SkillTrees();
  // The negative test comes before the cast, which would turn -1 into a huge unsigned index.
  if (treeIndex < 0 || static_cast<std::size_t>(treeIndex) >= trees.size()) return out;
  if (const SkillTree* tree = trees[static_cast<std::size_t>(treeIndex)].Get())
    if (const SkillTreeNode* root = tree->Root()) CollectUnlocked(*root, skills, out);
  return out;
}

void ProgressionQueries::CollectUpgradable(const SkillTreeNode& node, SkillsStorage& skills,
                                           const ExperienceStorage& experience,
                                           std::vector<std::string>& out) {
  const std::string& id = node.ID();
  // A node that fails either check also ends its branch. A skill at level 0 can be listed itself,
  // but its children then fail the parent check, so the walk goes at most one step past the owned
  // skills.
  if (!HasRequiredLevelForSkill(id, experience) || !IsParentSkillUnlocked(id, skills)) return;
  // A maxed skill is left out of the list, yet its children are still visited because they may be
  // upgradable.
  if (!IsSkillMaxedOut(id, skills)) out.push_back(id);
  for (const SkillTreeNode& child : node.Children()) CollectUpgradable(child, skills, experience, out);
}

std::vector<std::string> ProgressionQueries::GetUpgradableSkills(SkillsStorage& skills,
                                                                 const ExperienceStorage& experience) {
  std::vector<std::string> out;
  for (const auto& tree : SkillTreeController::Instance()->SkillTrees())
    if (tree)
      if (const SkillTreeNode* root = tree->Root()) CollectUpgradable(*root, skills, experience, out);
  return out;
}

bool ProgressionQueries::IsSkillSlotUnlocked(int slot, const ExperienceStorage& experience) {
  // Slot 0 depends on no tree. Slot n is opened by the root skill of tree n - 1, so three trees
  // give slots 0 to 3; that is why the bound below uses > and not >=. Only the level requirement
  // counts, not whether the root skill is owned.
  if (slot == 0) return true;
  const auto& trees = SkillTreeController::Instance()->SkillTrees();
  if (slot < 0 || static_cast<std::size_t>(slot) > trees.size()) return false;
  const SkillTree* tree = trees[static_cast<std::size_t>(slot - 1)].Get();
  const SkillTreeNode* root = tree ? tree->Root() : nullptr;
  return root && HasRequiredLevelForSkill(root->ID(), experience);
}

}  // namespace orvane::gralmok
