#pragma once
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/network/NetworkSendRateManager.hpp"

namespace orvane::gralmok {

// Hands the send-rate manager's rate to the room client every frame, as both
// its send rate and its serialisation rate. Disabled, the client keeps the
// last rates it was given.
class NetworkSendRateMediator : public common::AbstractMediator<network::NetworkSendRateManager> {
 public:
  void OnFrame() override;

 protected:
  void Subscribe() override {}
  void Unsubscribe() override {}
};

}  // namespace orvane::gralmok
