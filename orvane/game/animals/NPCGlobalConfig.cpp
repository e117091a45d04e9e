#include "orvane/game/animals/NPCGlobalConfig.hpp"

namespace orvane::gralmok {

float NPCGlobalConfig::GetMultiplier(std::string_view statName) const {
  for (const common::StatData* s :
       {&npcGlobalDamageMultiplier, &npcGlobalHealthMultiplier, &npcGlobalDefenceMultiplier,
        &npcGlobalAttackSpeedMultiplier, &npcGlobalCriticMultiplier, &npcGlobalSpeedMultiplier})
    if (s->Name() == statName) return s->Value();
  return -1.0f;
}

}  // namespace orvane::gralmok
