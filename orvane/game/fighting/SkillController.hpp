#pragma once
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/input/ISkillController.hpp"
#include "orvane/game/fighting/Skill.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// A character's four skill slots (0 to 3). A use is refused while skills
// are switched off or the slot is empty; otherwise the slot's skill runs and
// OnSkillUsed follows.
class SkillController : public engine::Component, public common::ISkillController {
 public:
  static constexpr int kSlotCount = 4;

  SkillController() = default;
  SkillController(const SkillController& o)
      : Component(o), skillsEnabled(o.skillsEnabled), skills(o.skills) {}
  SkillController& operator=(const SkillController& o) {
    skillsEnabled = o.skillsEnabled;
    skills = o.skills;
    return *this;
  }

  bool UseSkill(int slot) override;
  bool SkillsEnabled() const override { return skillsEnabled; }
  void SetSkillsEnabled(bool enabled) override { skillsEnabled = enabled; }

  // The skill of a slot, or null for a slot out of range.
  Skill* SkillAt(int slot);

  void OnCreate() override;
  void OnDestroy() override;

  bool skillsEnabled = true;
  // By slot; missing slots are empty.
  std::vector<Skill> skills;

  // The controller, the skill and its slot, after each use.
  engine::Callbacks<SkillController*, Skill*, int> OnSkillUsed;

 private:
  engine::Ref<common::CharacterCache> cache_;

  ENGINE_FIELDS(SkillController, skillsEnabled, skills)
};

}  // namespace orvane::gralmok
