#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/network/INetworkSerializable.hpp"

namespace orvane::network {

// Moves other players' switched-off characters about once a second, so that
// they stand roughly right when they come back into view: each phone sends
// its own player's position and rotation (15 bytes: owner actor number,
// position, rotation) through the low-rate sync. Characters that are on
// follow their snapshot stream instead.
class NetworkPlayerLowRateSync : public common::SingletonBehaviour<NetworkPlayerLowRateSync>,
                                 public INetworkSerializable {
 public:
  static constexpr std::size_t kRecordSize = 15;

  NetworkPlayerLowRateSync() = default;
  NetworkPlayerLowRateSync(const NetworkPlayerLowRateSync& o) : SingletonBehaviour(o) {}
  NetworkPlayerLowRateSync& operator=(const NetworkPlayerLowRateSync&) { return *this; }

  // Set by the player initialisation when this phone's player is made.
  void SetLocalPlayer(common::CharacterCache* player) {
    localPlayer_ = engine::Ref<common::CharacterCache>(player);
  }
  common::CharacterCache* LocalPlayer() const { return localPlayer_.Get(); }

  void OnNetworkSerialize(rooms::Stream& stream) override;
  bool SendEnabled() const override { return true; }

 private:
  void Write(rooms::Stream& stream);
  void Read(rooms::Stream& stream);

  engine::Ref<common::CharacterCache> localPlayer_;

  ENGINE_FIELDS(NetworkPlayerLowRateSync)
};

}  // namespace orvane::network
