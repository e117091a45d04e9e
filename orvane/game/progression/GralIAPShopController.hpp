#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "orvane/common/purchases/IAPObject.hpp"

namespace orvane::gralmok {

// The shop's six product buttons: each asks to buy its slot of the purchase
// configuration as it is when pressed.
class GralIAPShopController : public engine::Component {
 public:
  void slot_1_purchase_clicked() { RequestSlot(1); }
  void slot_2_purchase_clicked() { RequestSlot(2); }
  void slot_3_purchase_clicked() { RequestSlot(3); }
  void slot_4_purchase_clicked() { RequestSlot(4); }
  void slot_5_purchase_clicked() { RequestSlot(5); }
  void slot_6_purchase_clicked() { RequestSlot(6); }

  engine::Callbacks<const common::IAPObject&> PurchaseRequested;

 private:
  void RequestSlot(int number);
};

}  // namespace orvane::gralmok
