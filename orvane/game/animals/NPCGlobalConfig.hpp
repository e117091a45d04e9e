#pragma once
#include <string_view>

#include "engine/data/Fields.hpp"
#include "orvane/common/characters/StatData.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"

namespace orvane::gralmok {

// The tuning all animals share: a multiplier for each of six stats (found by
// the stat's name), the experience multipliers and the caps. The defaults cap
// every stat and every kill's experience at 0, so the shipped asset and the
// configuration document set them.
class NPCGlobalConfig : public common::SingletonDataAsset<NPCGlobalConfig> {
 public:
  static constexpr std::string_view PATH = "Configs/NPCGlobalConfig";
  static NPCGlobalConfig* Instance() { return LoadInstance(PATH); }

  float NPCGlobalHealthMultiplier() const { return npcGlobalHealthMultiplier.Value(); }
  void SetNPCGlobalHealthMultiplier(float v) { npcGlobalHealthMultiplier.SetValue(v); }
  float NPCGlobalDefenceMultipiler() const { return npcGlobalDefenceMultiplier.Value(); }
  void SetNPCGlobalDefenceMultipiler(float v) { npcGlobalDefenceMultiplier.SetValue(v); }
  float NPCGlobalDamageMultiplier() const { return npcGlobalDamageMultiplier.Value(); }
  void SetNPCGlobalDamageMultiplier(float v) { npcGlobalDamageMultiplier.SetValue(v); }
  float NPCGlobalAttackSpeedMultipiler() const { return npcGlobalAttackSpeedMultiplier.Value(); }
  void SetNPCGlobalAttackSpeedMultipiler(float v) { npcGlobalAttackSpeedMultiplier.SetValue(v); }
  float NPCGlobalCriticMultipiler() const { return npcGlobalCriticMultiplier.Value(); }
  void SetNPCGlobalCriticMultipiler(float v) { npcGlobalCriticMultiplier.SetValue(v); }
  float NPCGlobalSpeedMultipiler() const { return npcGlobalSpeedMultiplier.Value(); }
  void SetNPCGlobalSpeedMultipiler(float v) { npcGlobalSpeedMultiplier.SetValue(v); }
  float XPKillMultiplier() const { return xpKillMultiplier.Value(); }
  void SetXPKillMultiplier(float v) { xpKillMultiplier.SetValue(v); }
  float XPFoodMultiplier() const { return xpFoodMultiplier.Value(); }
  void SetXPFoodMultiplier(float v) { xpFoodMultiplier.SetValue(v); }
  float NPCMaxXPForKill() const { return npcMaxXPForKill.Value(); }
  void SetNPCMaxXPForKill(float v) { npcMaxXPForKill.SetValue(v); }
  float NPCMaxXPForFood() const { return npcMaxXPForFood.Value(); }
  void SetNPCMaxXPForFood(float v) { npcMaxXPForFood.SetValue(v); }
  float NPCGlobalStatCap() const { return npcGlobalStatCap.Value(); }
  void SetNPCGlobalStatCap(float v) { npcGlobalStatCap.SetValue(v); }

  // The multiplier whose name equals the stat's, looked for in the order
  // damage, health, defence, attack speed, critic, speed; -1 when none.
  float GetMultiplier(std::string_view statName) const;

  common::StatData npcGlobalHealthMultiplier;
  common::StatData npcGlobalDefenceMultiplier;
  common::StatData npcGlobalDamageMultiplier;
  common::StatData npcGlobalAttackSpeedMultiplier;
  common::StatData npcGlobalCriticMultiplier;
  common::StatData npcGlobalSpeedMultiplier;
  common::SafeFloat xpKillMultiplier{1.0f};
  common::SafeFloat xpFoodMultiplier{0.0f};
  common::SafeFloat npcMaxXPForKill{0.0f};
  common::SafeFloat npcMaxXPForFood{0.0f};
  common::SafeFloat npcGlobalStatCap{0.0f};

  // The members this carries in the cloud documents, in their order.

  static const common::DocumentFields<NPCGlobalConfig>& Document();

  ENGINE_FIELDS(NPCGlobalConfig, npcGlobalHealthMultiplier, npcGlobalDefenceMultiplier,
                npcGlobalDamageMultiplier, npcGlobalAttackSpeedMultiplier, npcGlobalCriticMultiplier,
                npcGlobalSpeedMultiplier, xpKillMultiplier, xpFoodMultiplier, npcMaxXPForKill,
                npcMaxXPForFood, npcGlobalStatCap)
};

}  // namespace orvane::gralmok
