#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "orvane/common/currencies/CurrencyStorage.hpp"
#include "orvane/game/fighting/SkillsStorage.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/progression/AttributesStorage.hpp"
#include "orvane/game/progression/ExperienceStorage.hpp"
#include "orvane/game/progression/PlayerProgress.hpp"

namespace orvane::gralmok {

class SkillTreeNode;

// The questions the game asks about a player's progress records.
class ProgressionQueries {
 public:
  // The named currency; "points" and "gems" are created with 0 when
  // missing, any other missing name gives null.
  static common::Currency* GetCurrency(std::string_view name, common::CurrencyStorage& storage);

  // -1 for Null.
  static int GetAttributeLevel(AttributeType attribute, const AttributesStorage& storage);
  // False, writing nothing, for Null.
  static bool SetAttributeLevel(AttributeType attribute, int level, AttributesStorage& storage);
  // -1 for Null.
  static int GetAttributeMaxLevel(AttributeType attribute);

  // The level of the skill's entry, created at 0 when missing.
  static int GetSkillLevel(std::string_view skillID, SkillsStorage& skills);
  // False for a skill without data.
  static bool HasRequiredLevelForSkill(std::string_view skillID, const ExperienceStorage& experience);
  // True for a skill without a tree node or parent.
  static bool IsParentSkillUnlocked(std::string_view skillID, SkillsStorage& skills);
  static bool IsSkillMaxedOut(std::string_view skillID, SkillsStorage& skills);
  static bool IsSkillAvailable(std::string_view skillID, PlayerProgress& progress);
  static bool WasSkillClickedAsNew(std::string_view skillID, SkillsStorage& skills);
  static bool IsSkillNew(std::string_view skillID, PlayerProgress& progress);
  // Depth first from the tree's root, through owned skills only.
  static std::vector<std::string> GetUnlockedSkillsInTree(int treeIndex, SkillsStorage& skills);
  // Depth first over every tree: nodes whose level requirement is met and
  // whose parent is owned, less the maxed ones.
  static std::vector<std::string> GetUpgradableSkills(SkillsStorage& skills,
                                                      const ExperienceStorage& experience);
  static bool IsSkillSlotUnlocked(int slot, const ExperienceStorage& experience);

 private:
  static void CollectUnlocked(const SkillTreeNode& node, SkillsStorage& skills,
                              std::vector<std::string>& out);
  static void CollectUpgradable(const SkillTreeNode& node, SkillsStorage& skills,
                                const ExperienceStorage& experience, std::vector<std::string>& out);
};

}  // namespace orvane::gralmok
