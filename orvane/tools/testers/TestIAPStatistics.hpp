#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/purchases/IAPResponse.hpp"

namespace orvane::tools {

// Records `testResponse` in the purchase statistics, once per set
// `sendPurchase`, on the next frame.
class TestIAPStatistics : public engine::Component {
 public:
  void SendPurchase();
  void OnFrame() override {
    if (sendPurchase) SendPurchase();
  }

  // Prepared by hand (the response record has no data form).
  common::IAPResponse testResponse;
  bool sendPurchase = false;

  ENGINE_FIELDS(TestIAPStatistics, sendPurchase)
};

}  // namespace orvane::tools
