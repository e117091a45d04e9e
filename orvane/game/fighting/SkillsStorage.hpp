#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeInt.hpp"
#include "orvane/common/values/SafeIntCodec.hpp"

namespace orvane::gralmok {

// A skill the player has a level or a "new" mark for. Fields carry the
// names the save stores them under.
struct SkillProgressData {
  std::string Id;
  common::SafeInt Level;  // 0: not owned
  bool WasClickedAsNew = false;

  ENGINE_FIELDS(SkillProgressData, Id, Level, WasClickedAsNew)
};

// Which skill the player put into which slot.
struct ActiveSkillData {
  int SlotID = 0;
  std::string SkillID;

  ENGINE_FIELDS(ActiveSkillData, SlotID, SkillID)
};

// The player's skills in the save: levels, marks and the chosen slots.
struct SkillsStorage {
  // The entry of the id, appended at level 0 when the save lacks it.
  SkillProgressData& GetOrCreateProgress(std::string_view skillID);
  // Empty when no entry has the slot.
  std::string GetActiveSkillId(int slot) const;
  void SetActiveSkill(int slot, std::string_view skillID);

  std::vector<SkillProgressData> SkillProgress;
  std::vector<ActiveSkillData> ActiveSkills;

  ENGINE_FIELDS(SkillsStorage, SkillProgress, ActiveSkills)
};

}  // namespace orvane::gralmok
