#include "orvane/game/progression/EconomyConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(EconomyConfig);

const common::DocumentFields<EconomyConfig>& EconomyConfig::Document() {
  using C = EconomyConfig;
  const auto& key = CurrencyPackage::DocumentKey();
  const auto& package = CurrencyPackage::Document();
  static const auto fields =
      common::DocumentFields<C>()
          .Float("XpToPointsRatio", &C::XpToPointsRatio, &C::SetXpToPointsRatio)
          .Float("GemsPerLevelBaseMultiplier", &C::GemsPerLevelBaseMultiplier,
                 &C::SetGemsPerLevelBaseMultiplier)
          .KeyedList("ConverterSlot1_Parsable", &C::ConverterSlot1_Parsable, &C::SetConverterSlot1_Parsable,
                     key, package)
          .KeyedList("ConverterSlot2_Parsable", &C::ConverterSlot2_Parsable, &C::SetConverterSlot2_Parsable,
                     key, package)
          .KeyedList("ConverterSlot3_Parsable", &C::ConverterSlot3_Parsable, &C::SetConverterSlot3_Parsable,
                     key, package)
          .Float("MaxAttributesPowerBase", &C::MaxAttributesPowerBase, &C::SetMaxAttributesPowerBase);
  return fields;
}

ORV_DOCUMENT_CONFIG(EconomyConfig, "Assets/CustomGameData/Resources/Configs/EconomyConfig");

}  // namespace orvane::gralmok
