#pragma once
#include "engine/core/Component.hpp"

namespace orvane::gralmok {

// The shop's three conversion buttons: each buys its converter offer with
// the player's own currency.
class GralConversionShopController : public engine::Component {
 public:
  void slot_1_purchase_clicked() { BuySlot(1); }
  void slot_2_purchase_clicked() { BuySlot(2); }
  void slot_3_purchase_clicked() { BuySlot(3); }

 private:
  void BuySlot(int number);
};

}  // namespace orvane::gralmok
