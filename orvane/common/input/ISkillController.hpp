#pragma once

namespace orvane::common {

// What input needs of a character's skills: the four slots and their switch.
// The skills code fills it in; input reaches it through the character's
// cache.
class ISkillController {
 public:
  virtual ~ISkillController() = default;
  // Asks for the skill of slot 0 to 3; false when refused (skills off, an
  // empty slot).
  virtual bool UseSkill(int slot) = 0;
  virtual bool SkillsEnabled() const = 0;
  virtual void SetSkillsEnabled(bool enabled) = 0;
};

}  // namespace orvane::common
