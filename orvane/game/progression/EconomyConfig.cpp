/*
 * Maps the economy settings to named document members in a table built on first use. Plain numbers
 * go through float accessors, while each converter slot appears as a keyed list whose elements use
 * the table and key of CurrencyPackage.
 */
#include "orvane/game/progression/EconomyConfig.hpp"

#include "orvane/common/core/DocumentConfig.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(EconomyConfig);

const common::DocumentFields<EconomyConfig>& EconomyConfig::Document() {
  using C = EconomyConfig;
  // Both are fetched before the table is built, so these function-local statics are constructed
  // before it and destroyed after it.
  const auto& key = CurrencyPackage::DocumentKey();
  const auto& package = CurrencyPackage::Document();
  // The list getters return temporary copies, so an edit to such a list reaches its slot only when
  // the matching setter is called with it.
  static const auto fields =
      common::DocumentFields<C>()
          .Float("XpToPointsRatio", &C::XpToPointsRatio, &C::SetXpToPointsRatio)
          .Via("XpToPointsRatio()", "SetXpToPointsRatio")
          .Float("GemsPerLevelBaseMultiplier", &C::GemsPerLevelBaseMultiplier,
                 &C::SetGemsPerLevelBaseMultiplier)
          .Via("GemsPerLevelBaseMultiplier()", "SetGemsPerLevelBaseMultiplier")
          .KeyedList("ConverterSlot1_Parsable", &C::ConverterSlot1_Parsable, &C::SetConverterSlot1_Parsable,
                     key, package)
          .Via("ConverterSlot1_Parsable()", "SetConverterSlot1_Parsable")
          .KeyedList("ConverterSlot2_Parsable", &C::ConverterSlot2_Parsable, &C::SetConverterSlot2_Parsable,
                     key, package)
          .Via("ConverterSlot2_Parsable()", "SetConverterSlot2_Parsable")
          .KeyedList("ConverterSlot3_Parsable", &C::ConverterSlot3_Parsable, &C::SetConverterSlot3_Parsable,
                     key, package)
          .Via("ConverterSlot3_Parsable()", "SetConverterSlot3_Parsable")
          .Float("MaxAttributesPowerBase", &C::MaxAttributesPowerBase, &C::SetMaxAttributesPowerBase)
          .Via("MaxAttributesPowerBase()", "SetMaxAttributesPowerBase");
  return fields;
}

ORV_DOCUMENT_CONFIG(EconomyConfig, "Assets/CustomGameData/Resources/Configs/EconomyConfig");

}  // namespace orvane::gralmok
