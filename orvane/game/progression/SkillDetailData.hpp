#pragma once
#include <memory>
#include <string>

#include "orvane/game/fighting/SkillData.hpp"

namespace orvane::gralmok {

enum class SkillLockState { Unlocked = 0, LevelLocked = 1, PreviousLocked = 2 };

// What the skill screens show of one skill, built anew for each display
// from the main player's records.
class SkillDetailData {
 public:
  static SkillDetailData Build(const std::string& skillID, int slot);
  // The one shown while no skill is selected.
  static const SkillDetailData& Empty();

  bool IsMaxLevel() const { return level >= maxLevel; }

  int slotIndex = 0;
  std::string skillID;
  int level = 0;
  int maxLevel = 0;
  int nextLevelPrice = 0;
  std::shared_ptr<const SkillData> skillData;
  std::string displayName;
  std::string description;
  std::string icon;
  SkillLockState lockState = SkillLockState::Unlocked;
  bool canAffordNextLevel = false;
};

}  // namespace orvane::gralmok
