#pragma once
#include <cstdint>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"
#include "orvane/common/values/SafeInt.hpp"
#include "orvane/common/values/SafeIntCodec.hpp"

namespace orvane::gralmok {

// The numbers every player shares: level limits, the experience table,
// attribute limits, experience for player kills and the stat-formula
// constants. Zero limits (the defaults) leave every attribute at its maximum
// and an empty table lets no level be gained, until the configuration comes.
class PlayerGlobalConfig : public engine::Asset {
 public:
  // The four scale values travel in the configuration document only.
  float ConstPlayerScale() const { return constPlayerScale.Value(); }
  void SetConstPlayerScale(float v) { constPlayerScale.SetValue(v); }
  float HealthScaleModifier() const { return healthScaleModifier.Value(); }
  void SetHealthScaleModifier(float v) { healthScaleModifier.SetValue(v); }
  float DamageScaleModifier() const { return damageScaleModifier.Value(); }
  void SetDamageScaleModifier(float v) { damageScaleModifier.SetValue(v); }
  float MaxScaleMultipiler() const { return maxScaleMultiplier.Value(); }
  void SetMaxScaleMultipiler(float v) { maxScaleMultiplier.SetValue(v); }

  int HealthMaxLevel() const { return healthMaxLevel.Value(); }
  void SetHealthMaxLevel(int v) { healthMaxLevel.SetValue(v); }
  int DamageMaxLevel() const { return damageMaxLevel.Value(); }
  void SetDamageMaxLevel(int v) { damageMaxLevel.SetValue(v); }
  int DefenceMaxLevel() const { return defenceMaxLevel.Value(); }
  void SetDefenceMaxLevel(int v) { defenceMaxLevel.SetValue(v); }
  int SpeedMaxLevel() const { return speedMaxLevel.Value(); }
  void SetSpeedMaxLevel(int v) { speedMaxLevel.SetValue(v); }

  // The multiplier of a critical hit.
  float CriticalBaseDamage() const { return criticalDamageBase.Value(); }
  void SetCriticalBaseDamage(float v) { criticalDamageBase.SetValue(v); }
  int XPBaseForPlayerKill() const { return xpBaseForPlayerKill.Value(); }
  void SetXPBaseForPlayerKill(int v) { xpBaseForPlayerKill.SetValue(v); }
  int XPForPlayerKillPerLevel() const { return xpForPlayerKillPerLvl.Value(); }
  void SetXPForPlayerKillPerLevel(int v) { xpForPlayerKillPerLvl.SetValue(v); }
  int MaxPlayerLevel() const { return maxPlayerLevel.Value(); }
  void SetMaxPlayerLevel(int v) { maxPlayerLevel.SetValue(v); }
  int MaxPlayerLevelForEqualAttributePrices() const { return maxPlayerLevelForEqualAttributePrices.Value(); }
  void SetMaxPlayerLevelForEqualAttributePrices(int v) { maxPlayerLevelForEqualAttributePrices.SetValue(v); }

  // Ascending whatever order the document gave: the stored list is sorted in
  // place on every read.
  const std::vector<std::int32_t>& ExpRequiredForLevels();
  void SetExpRequiredForLevels(std::vector<std::int32_t> table) { expRequiredForLevels = std::move(table); }

  float AttributeStatChangePowerExponent() const { return attributeStatChangePowerExponent.Value(); }
  void SetAttributeStatChangePowerExponent(float v) { attributeStatChangePowerExponent.SetValue(v); }
  float AttributeStatChangeDivider() const { return attributeStatChangeDivider.Value(); }
  void SetAttributeStatChangeDivider(float v) { attributeStatChangeDivider.SetValue(v); }

  common::SafeFloat constPlayerScale;
  common::SafeFloat healthScaleModifier;
  common::SafeFloat damageScaleModifier;
  common::SafeFloat maxScaleMultiplier;
  common::SafeInt healthMaxLevel;
  common::SafeInt damageMaxLevel;
  common::SafeInt defenceMaxLevel;
  common::SafeInt speedMaxLevel;
  common::SafeFloat criticalDamageBase;
  common::SafeInt xpBaseForPlayerKill;
  common::SafeInt xpForPlayerKillPerLvl;
  common::SafeInt maxPlayerLevel;
  common::SafeInt maxPlayerLevelForEqualAttributePrices;
  std::vector<std::int32_t> expRequiredForLevels;
  common::SafeFloat attributeStatChangePowerExponent{1.4f};
  common::SafeFloat attributeStatChangeDivider{2.5f};

  // The members this carries in the cloud documents, in their order.

  static const common::DocumentFields<PlayerGlobalConfig>& Document();

  ENGINE_FIELDS(PlayerGlobalConfig, constPlayerScale, healthScaleModifier, damageScaleModifier,
                maxScaleMultiplier, healthMaxLevel, damageMaxLevel, defenceMaxLevel, speedMaxLevel,
                criticalDamageBase, xpBaseForPlayerKill, xpForPlayerKillPerLvl, maxPlayerLevel,
                maxPlayerLevelForEqualAttributePrices, expRequiredForLevels, attributeStatChangePowerExponent,
                attributeStatChangeDivider)
};

}  // namespace orvane::gralmok
