/*
 * Turns a stat's name into its shared multiplier and binds the keys of the configuration document
 * to getters and setters. Values written through that table land in the same members the lookup
 * reads, so a later lookup returns what a document has set. The caps are carried here too, but the
 * lookup doesn't apply them.
 */
#include "orvane/game/animals/NPCGlobalConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"
#include "orvane/game/config/GameConfigManager.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NPCGlobalConfig);

NPCGlobalConfig* NPCGlobalConfig::Instance() {
  return &GameConfigManager::Instance()->Get<NPCGlobalConfig>();
}

// Compares the name each StatData holds, not the member's name, and the match is exact, case
// included. If two of them held the same name, the earlier one in the list would win.
float NPCGlobalConfig::GetMultiplier(std::string_view statName) const {
  for (const common::StatData* s :
       {&npcGlobalDamageMultiplier, &npcGlobalHealthMultiplier, &npcGlobalDefenceMultiplier,
        &npcGlobalAttackSpeedMultiplier, &npcGlobalCriticMultiplier, &npcGlobalSpeedMultiplier})
    if (s->Name() == statName) return s->Value();
  // A marker and not a factor: multiplied in unchecked, it would turn 50 damage into -50.
  return -1.0f;
}

// Each Via names the accessors of the Float just before it, so the two move together. The strings
// are keys: keep their spelling, "Multipiler" included, or a document written with the old key no
// longer matches. The order differs from ENGINE_FIELDS, since the stat cap comes before the two
// experience caps here.
const common::DocumentFields<NPCGlobalConfig>& NPCGlobalConfig::Document() {
  using C = NPCGlobalConfig;
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const auto fields =
      common::DocumentFields<C>()
          .Float("NPCGlobalHealthMultiplier", &C::NPCGlobalHealthMultiplier, &C::SetNPCGlobalHealthMultiplier)
          .Via("NPCGlobalHealthMultiplier()", "SetNPCGlobalHealthMultiplier")
          .Float("NPCGlobalDefenceMultipiler", &C::NPCGlobalDefenceMultipiler,
                 &C::SetNPCGlobalDefenceMultipiler)
          .Via("NPCGlobalDefenceMultipiler()", "SetNPCGlobalDefenceMultipiler")
          .Float("NPCGlobalDamageMultiplier", &C::NPCGlobalDamageMultiplier, &C::SetNPCGlobalDamageMultiplier)
          .Via("NPCGlobalDamageMultiplier()", "SetNPCGlobalDamageMultiplier")
          .Float("NPCGlobalAttackSpeedMultipiler", &C::NPCGlobalAttackSpeedMultipiler,
                 &C::SetNPCGlobalAttackSpeedMultipiler)
          .Via("NPCGlobalAttackSpeedMultipiler()", "SetNPCGlobalAttackSpeedMultipiler")
          .Float("NPCGlobalCriticMultipiler", &C::NPCGlobalCriticMultipiler, &C::SetNPCGlobalCriticMultipiler)
          .Via("NPCGlobalCriticMultipiler()", "SetNPCGlobalCriticMultipiler")
          .Float("NPCGlobalSpeedMultipiler", &C::NPCGlobalSpeedMultipiler, &C::SetNPCGlobalSpeedMultipiler)
          .Via("NPCGlobalSpeedMultipiler()", "SetNPCGlobalSpeedMultipiler")
          .Float("XPKillMultiplier", &C::XPKillMultiplier, &C::SetXPKillMultiplier)
          .Via("XPKillMultiplier()", "SetXPKillMultiplier")
          .Float("XPFoodMultiplier", &C::XPFoodMultiplier, &C::SetXPFoodMultiplier)
          .Via("XPFoodMultiplier()", "SetXPFoodMultiplier")
          .Float("NPCGlobalStatCap", &C::NPCGlobalStatCap, &C::SetNPCGlobalStatCap)
          .Via("NPCGlobalStatCap()", "SetNPCGlobalStatCap")
          .Float("NPCMaxXPForKill", &C::NPCMaxXPForKill, &C::SetNPCMaxXPForKill)
          .Via("NPCMaxXPForKill()", "SetNPCMaxXPForKill")
          .Float("NPCMaxXPForFood", &C::NPCMaxXPForFood, &C::SetNPCMaxXPForFood)
          .Via("NPCMaxXPForFood()", "SetNPCMaxXPForFood");
  return fields;
}

ORV_DOCUMENT_CONFIG(NPCGlobalConfig, "Assets/CustomGameData/Resources/Configs/NPCGlobalConfig");

}  // namespace orvane::gralmok
