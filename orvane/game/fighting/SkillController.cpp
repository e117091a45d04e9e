#include "orvane/game/fighting/SkillController.hpp"

#include "orvane/common/characters/CharacterCache.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillController);

void SkillController::OnCreate() {
  // Slots past the fourth are never used; missing ones read as empty.
  skills.resize(kSlotCount);
  cache_ = GetComponent<common::CharacterCache>();
}

void SkillController::OnDestroy() {
  for (Skill& s : skills) s.Interrupt();
}

Skill* SkillController::SkillAt(int slot) {
  if (slot < 0 || slot >= kSlotCount || static_cast<std::size_t>(slot) >= skills.size()) return nullptr;
  return &skills[static_cast<std::size_t>(slot)];
}

bool SkillController::UseSkill(int slot) {
  if (!skillsEnabled) return false;
  Skill* skill = SkillAt(slot);
  common::CharacterCache* caster = cache_.Get();
  if (!skill || skill->IsEmpty() || !caster) return false;
  if (!skill->Use(*caster)) return false;
  if (!OnSkillUsed.Empty()) OnSkillUsed.Invoke(this, skill, slot);
  return true;
}

}  // namespace orvane::gralmok
