#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"
#include "orvane/game/progression/CurrencyPackage.hpp"

namespace orvane::gralmok {

// The economy's numbers and the three gems-to-points converter offers.
class EconomyConfig : public engine::Asset {
 public:
  CurrencyPackage& ConverterSlot1() { return converterSlot1; }
  CurrencyPackage& ConverterSlot2() { return converterSlot2; }
  CurrencyPackage& ConverterSlot3() { return converterSlot3; }
  void SetConverterSlot1(const CurrencyPackage& p) { converterSlot1 = p; }
  void SetConverterSlot2(const CurrencyPackage& p) { converterSlot2 = p; }
  void SetConverterSlot3(const CurrencyPackage& p) { converterSlot3 = p; }
  // The keyed-list views the configuration document uses: a new one-element
  // list on every read; a write takes the first element, and an empty list
  // leaves the slot as it was.
  std::vector<CurrencyPackage> ConverterSlot1_Parsable() const { return {converterSlot1}; }
  std::vector<CurrencyPackage> ConverterSlot2_Parsable() const { return {converterSlot2}; }
  std::vector<CurrencyPackage> ConverterSlot3_Parsable() const { return {converterSlot3}; }
  void SetConverterSlot1_Parsable(const std::vector<CurrencyPackage>& l) { TakeFirst(l, converterSlot1); }
  void SetConverterSlot2_Parsable(const std::vector<CurrencyPackage>& l) { TakeFirst(l, converterSlot2); }
  void SetConverterSlot3_Parsable(const std::vector<CurrencyPackage>& l) { TakeFirst(l, converterSlot3); }

  float XpToPointsRatio() const { return xpToPointsRatio.Value(); }
  void SetXpToPointsRatio(float v) { xpToPointsRatio.SetValue(v); }
  float GemsPerLevelBaseMultiplier() const { return gemsPerLevelBaseMultiplier.Value(); }
  void SetGemsPerLevelBaseMultiplier(float v) { gemsPerLevelBaseMultiplier.SetValue(v); }
  float MaxAttributesPowerBase() const { return maxAttributesPowerBase.Value(); }
  void SetMaxAttributesPowerBase(float v) { maxAttributesPowerBase.SetValue(v); }

  CurrencyPackage converterSlot1;
  CurrencyPackage converterSlot2;
  CurrencyPackage converterSlot3;
  common::SafeFloat xpToPointsRatio;
  common::SafeFloat gemsPerLevelBaseMultiplier;
  common::SafeFloat maxAttributesPowerBase{1.05f};

  // The members this carries in the cloud documents, in their order.

  static const common::DocumentFields<EconomyConfig>& Document();

  ENGINE_FIELDS(EconomyConfig, converterSlot1, converterSlot2, converterSlot3, xpToPointsRatio,
                gemsPerLevelBaseMultiplier, maxAttributesPowerBase)

 private:
  static void TakeFirst(const std::vector<CurrencyPackage>& list, CurrencyPackage& slot) {
    if (!list.empty()) slot = list.front();
  }
};

}  // namespace orvane::gralmok
