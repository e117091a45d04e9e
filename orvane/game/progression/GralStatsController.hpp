#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {
class IStatsProvider;
}

namespace orvane::gralmok {

class Skill;

// Applies the character's attack speed to the skill of its attack slot as
// that skill's execution speed, whenever the stats change or that slot gets
// another skill.
class GralStatsController : public engine::Component {
 public:
  void ApplyAttackSpeed();
  void RefreshAttackSpeedForSlot(Skill* skill, int slot);

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  std::string attackSpeedName = "AttackSpeed";
  int attackSkillSlot = 0;

 private:
  void HandleStatsChanged(common::IStatsProvider* provider);

  engine::CallbackId statsId_ = 0, slotId_ = 0;

  ENGINE_FIELDS(GralStatsController, attackSpeedName, attackSkillSlot)
};

}  // namespace orvane::gralmok
