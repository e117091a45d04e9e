/*
 * Looks up the saved skill levels and slot choices by linear search; the first match wins, and a
 * write without a match appends an entry.
 */
#include "orvane/game/fighting/SkillsStorage.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SkillProgressData);
ENGINE_TYPE(ActiveSkillData);
ENGINE_TYPE(SkillsStorage);

SkillProgressData& SkillsStorage::GetOrCreateProgress(std::string_view skillID) {
  for (SkillProgressData& p : SkillProgress)
    if (p.Id == skillID) return p;
  // Appending may reallocate the vector, so a reference returned by an earlier call must not be
  // kept across this one.
  SkillProgress.push_back({std::string(skillID), common::SafeInt(0), false});
  return SkillProgress.back();
}

std::string SkillsStorage::GetActiveSkillId(int slot) const {
  for (const ActiveSkillData& a : ActiveSkills)
    if (a.SlotID == slot) return a.SkillID;
  return {};
}

void SkillsStorage::SetActiveSkill(int slot, std::string_view skillID) {
  for (ActiveSkillData& a : ActiveSkills)
    if (a.SlotID == slot) {
      a.SkillID = std::string(skillID);
      return;
    }
  ActiveSkills.push_back({slot, std::string(skillID)});
}

}  // namespace orvane::gralmok
