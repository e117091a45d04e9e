/*
 * Looks up five stats by their configured names, adds the critical damage from the player's global
 * configuration and hands all six to the shared might formula. Nothing is cached, so each call
 * reflects the stats and configuration of that moment.
 */
#include "orvane/game/progression/MightController.hpp"

#include "orvane/common/application/MightFormula.hpp"
#include "orvane/common/characters/CharacterStats.hpp"
#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(MightController);
ENGINE_TYPE(MightController);

float MightController::GetMightFromStats(const common::CharacterStats* stats) const {
  if (!stats) return 0.0f;
  auto value = [stats](const std::string& name) {
    const common::StatData* s = stats->GetStat(name);
    return s ? s->Value() : 0.0f;
  };
  const float health = value(healthName);
  const float defence = value(defenseName);
  const float damage = value(damageName);
  const float critical = value(criticalChangeName);
  const float attackSpeed = value(attackSpeedName);
  const float criticalDamage = GameConfigManager::Instance()->Get<PlayerGlobalConfig>().CriticalBaseDamage();
  // All six arguments are floats, so a swapped pair would still compile and quietly give a wrong
  // rating.
  return common::MightFormula::Compute(health, defence, damage, critical, criticalDamage, attackSpeed);
}

}  // namespace orvane::gralmok
