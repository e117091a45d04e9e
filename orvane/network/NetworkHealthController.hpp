#pragma once
#include "engine/core/Ref.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/network/NetworkBehaviour.hpp"

namespace orvane::network {

// Carries a character's maximum and current health from its owner to every
// other phone in the view's serialisation stream, the maximum first: setting
// it rescales the current health, which then lands exactly. A copy that this
// phone's own replay of a hit has killed stays dead until its owner reports
// the death (or for at most kDeathHoldSeconds): a sample the owner sent before
// it took that hit must not bring the copy back, only for it to die twice.
class NetworkHealthController : public NetworkBehaviour {
 public:
  static constexpr double kDeathHoldSeconds = 1.0;

  NetworkHealthController() { observeView = true; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnSerializeView(rooms::Stream& stream, const rooms::MessageInfo& info) override;

 private:
  void OnDied(common::HealthController* health);

  engine::Ref<common::HealthController> health_;
  double diedAt_ = 0.0;
  bool ownerReportedDeath_ = false;

  ENGINE_FIELDS_WITH_BASE(NetworkHealthController, NetworkBehaviour)
};

}  // namespace orvane::network
