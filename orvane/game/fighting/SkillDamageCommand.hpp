#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/SkillData.hpp"

namespace orvane::gralmok {

// A skill's hit: the caster's stat × the skill parameter at the skill's
// level, a critical roll, then the victim's defence; dealt through the
// victim's damage controller, kept under "DAMAGE_DEALT" and announced.
class SkillDamageCommand : public common::Command {
 public:
  static constexpr std::string_view DAMAGE_DEALT_KEY = "DAMAGE_DEALT";

  float ComputeDamage(const common::ActionParams& params);
  static const SkillParameterData* FindSkillParameter(std::string_view name, const SkillData* skillData);
  float ApplyCritical(float damage, const common::ActionParams& params);
  // Defence takes a fraction off; a hit never heals however high it is.
  float ApplyDefence(float damage, common::CharacterCache* victim) const;

  std::string parameterName;
  std::string defenceName;
  bool canCritical = false;
  std::string criticalName;

 protected:
  void OnExecute(const common::ActionParamsPtr& params) override;

 private:
  engine::Ref<common::CharacterCache> attackerCache_;
  engine::Ref<common::CharacterCache> victimCache_;

  ENGINE_FIELDS_WITH_BASE(SkillDamageCommand, Command, parameterName, defenceName, canCritical, criticalName)
};

}  // namespace orvane::gralmok
