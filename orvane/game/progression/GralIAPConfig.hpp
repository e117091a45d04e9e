#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/common/purchases/CommonIAPConfig.hpp"

namespace orvane::gralmok {

// The six real-money offers of the shop.
class GralIAPConfig : public common::CommonIAPConfig {
 public:
  const common::IAPObject& Slot1() const { return slot1; }
  const common::IAPObject& Slot2() const { return slot2; }
  const common::IAPObject& Slot3() const { return slot3; }
  const common::IAPObject& Slot4() const { return slot4; }
  const common::IAPObject& Slot5() const { return slot5; }
  const common::IAPObject& Slot6() const { return slot6; }
  void SetSlot1(const common::IAPObject& o) { slot1 = o; }
  void SetSlot2(const common::IAPObject& o) { slot2 = o; }
  void SetSlot3(const common::IAPObject& o) { slot3 = o; }
  void SetSlot4(const common::IAPObject& o) { slot4 = o; }
  void SetSlot5(const common::IAPObject& o) { slot5 = o; }
  void SetSlot6(const common::IAPObject& o) { slot6 = o; }
  // Slot `number` (1 to 6), null otherwise.
  const common::IAPObject* Slot(int number) const;

  // The first slot, in slot order, whose store id is `storeID`.
  std::optional<common::IAPObject> getIAPObjectByStoreID(std::string_view storeID) const override;

  common::IAPObject slot1;
  common::IAPObject slot2;
  common::IAPObject slot3;
  common::IAPObject slot4;
  common::IAPObject slot5;
  common::IAPObject slot6;

  // The members this carries in the cloud documents, in their order.

  static const common::DocumentFields<GralIAPConfig>& Document();

  ENGINE_FIELDS(GralIAPConfig, slot1, slot2, slot3, slot4, slot5, slot6)
};

}  // namespace orvane::gralmok
