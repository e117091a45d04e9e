#pragma once
#include "engine/core/Ref.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/network/NetworkBehaviour.hpp"

namespace orvane::network {

// Carries a character's maximum and current health from its owner to every
// other phone in the view's serialisation stream, the maximum first: setting
// it rescales the current health, which then lands exactly. Another
// player's copy dies and revives only by this stream: this phone's replay of
// a hit never kills it (see DamageController::DealDamage).
class NetworkHealthController : public NetworkBehaviour {
 public:
  NetworkHealthController() { observeView = true; }

  void OnCreate() override;
  void OnSerializeView(rooms::Stream& stream, const rooms::MessageInfo& info) override;

 private:
  engine::Ref<common::HealthController> health_;

  ENGINE_FIELDS_WITH_BASE(NetworkHealthController, NetworkBehaviour)
};

}  // namespace orvane::network
