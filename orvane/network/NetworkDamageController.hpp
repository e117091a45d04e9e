#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "orvane/network/INetworkSerializable.hpp"
#include "orvane/network/NetworkBehaviour.hpp"
#include "rooms/Value.hpp"

namespace orvane::common {
class IDamageDealersHolder;
}

namespace orvane::network {

// Damage shares between phones. A share a character earned on the phone that
// owns its victim travels by "ApplyDamageShare" to the phone that owns the
// character, where it pays the local player; and the owner copies the
// character's damage-dealer table to everybody else through the low-rate
// sync (lowRateSync is set in the templates).
class NetworkDamageController : public NetworkBehaviour, public INetworkSerializable {
 public:
  static constexpr std::string_view kApplyDamageShareRPC = "ApplyDamageShare";

  NetworkDamageController() { observeView = true; }

  void OnCreate() override;
  void OnDestroy() override;

  // (share of the victim, victim view id), sent to this character's owner.
  void SendDamageShare(float share, int victimViewId);
  // The receiving end: a victim no longer known here changes nothing.
  void ApplyDamageShare(std::int16_t share, int victimViewId);

  void OnNetworkSerialize(rooms::Stream& stream) override;
  bool SendEnabled() const override;

 private:
  common::IDamageDealersHolder* Holder() const;
  void ApplyDamageShareRPC(const rooms::Value::Array& args);
  void WriteTable(rooms::Stream& stream);
  void ReadTable(rooms::Stream& stream);

  // The holder as the component it is, so that one destroyed first reads as
  // gone.
  engine::Ref<engine::Component> holder_;
  engine::CallbackId deathId_ = 0;

  ENGINE_FIELDS_WITH_BASE(NetworkDamageController, NetworkBehaviour)
};

}  // namespace orvane::network
