#include "orvane/game/config/PlayerGlobalConfig.hpp"

#include <algorithm>

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerGlobalConfig);

const std::vector<std::int32_t>& PlayerGlobalConfig::ExpRequiredForLevels() {
  // Nearly always sorted already; checking first keeps the read cheap.
  if (!std::is_sorted(expRequiredForLevels.begin(), expRequiredForLevels.end()))
    std::sort(expRequiredForLevels.begin(), expRequiredForLevels.end());
  return expRequiredForLevels;
}

const common::DocumentFields<PlayerGlobalConfig>& PlayerGlobalConfig::Document() {
  using C = PlayerGlobalConfig;
  static const auto fields =
      common::DocumentFields<C>()
          .Float("ConstPlayerScale", &C::ConstPlayerScale, &C::SetConstPlayerScale)
          .Via("ConstPlayerScale()", "SetConstPlayerScale")
          .Float("HealthScaleModifier", &C::HealthScaleModifier, &C::SetHealthScaleModifier)
          .Via("HealthScaleModifier()", "SetHealthScaleModifier")
          .Float("DamageScaleModifier", &C::DamageScaleModifier, &C::SetDamageScaleModifier)
          .Via("DamageScaleModifier()", "SetDamageScaleModifier")
          .Float("MaxScaleMultipiler", &C::MaxScaleMultipiler, &C::SetMaxScaleMultipiler)
          .Via("MaxScaleMultipiler()", "SetMaxScaleMultipiler")
          .Float("CriticalBaseDamage", &C::CriticalBaseDamage, &C::SetCriticalBaseDamage)
          .Via("CriticalBaseDamage()", "SetCriticalBaseDamage")
          .Integer("XPBaseForPlayerKill", &C::XPBaseForPlayerKill, &C::SetXPBaseForPlayerKill)
          .Via("XPBaseForPlayerKill()", "SetXPBaseForPlayerKill")
          .Integer("XPForPlayerKillPerLevel", &C::XPForPlayerKillPerLevel, &C::SetXPForPlayerKillPerLevel)
          .Via("XPForPlayerKillPerLevel()", "SetXPForPlayerKillPerLevel")
          .Integer("MaxPlayerLevel", &C::MaxPlayerLevel, &C::SetMaxPlayerLevel)
          .Via("MaxPlayerLevel()", "SetMaxPlayerLevel")
          .Integer("MaxPlayerLevelForEqualAttributePrices", &C::MaxPlayerLevelForEqualAttributePrices,
                   &C::SetMaxPlayerLevelForEqualAttributePrices)
          .Via("MaxPlayerLevelForEqualAttributePrices()", "SetMaxPlayerLevelForEqualAttributePrices")
          .List<common::DocumentKind::Integer>("ExpRequiredForLevels", &C::ExpRequiredForLevels,
                                               &C::SetExpRequiredForLevels)
          .Via("ExpRequiredForLevels()", "SetExpRequiredForLevels")
          .Float("AttributeStatChangePowerExponent", &C::AttributeStatChangePowerExponent,
                 &C::SetAttributeStatChangePowerExponent)
          .Via("AttributeStatChangePowerExponent()", "SetAttributeStatChangePowerExponent")
          .Float("AttributeStatChangeDivider", &C::AttributeStatChangeDivider,
                 &C::SetAttributeStatChangeDivider)
          .Via("AttributeStatChangeDivider()", "SetAttributeStatChangeDivider");
  return fields;
}

ORV_DOCUMENT_CONFIG(PlayerGlobalConfig, "Assets/CustomGameData/Resources/Configs/PlayerGlobalConfig");

}  // namespace orvane::gralmok
