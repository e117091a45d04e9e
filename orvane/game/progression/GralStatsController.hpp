#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/StatsController.hpp"

namespace orvane::gralmok {

class Skill;

// The game's stats beyond movement and health: health regeneration, and the
// attack speed as the execution speed of the skill in the attack slot,
// applied again whenever that slot gets another skill.
class GralStatsController : public common::StatsController {
 public:
  void ApplyStats() override;
  void ApplyAttackSpeed();
  void RefreshAttackSpeedForSlot(Skill* skill, int slot);

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  std::string attackSpeedName = "AttackSpeed";
  std::string healthRegenerationName = "HealthRegeneration";
  int attackSkillSlot = 0;

 private:
  engine::CallbackId slotId_ = 0;

  ENGINE_FIELDS_WITH_BASE(GralStatsController, common::StatsController, attackSpeedName,
                          healthRegenerationName, attackSkillSlot)
};

}  // namespace orvane::gralmok
