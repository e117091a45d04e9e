#pragma once
#include <string>
#include <string_view>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonDataAsset.hpp"

namespace orvane::network {

// The network settings, one asset per world. Missing on disk, the defaults
// below hold.
class NetworkConfig : public common::SingletonDataAsset<NetworkConfig> {
 public:
  static constexpr std::string_view PATH = "Configs/_NonCloud/NetworkConfig";
  // Never null: the shipped asset, or the defaults when it cannot be read.
  static NetworkConfig* Instance();

  std::string version = "0.0.1";  // sent with every connect request
  float reconnectDelay = 2.0f;    // kept for the asset's readers; the reconnect delay is fixed
  int sendRate = 10;              // per second, also the serialisation rate
  int playerSnapshotRate = 30;
  int npcSnapshotRate = 20;
  int maxPlayersPerRoom = 8;
  int unreliableCommandsLimit = 20;
  // Asked when the device does not report a network of its own: any
  // always-available web site over TLS; the time-out is in seconds.
  std::string internetCheckUrl = "https://www.wikipedia.org";
  float internetCheckTimeout = 1.0f;

  ENGINE_FIELDS(NetworkConfig, version, reconnectDelay, sendRate, playerSnapshotRate, npcSnapshotRate,
                maxPlayersPerRoom, unreliableCommandsLimit, internetCheckUrl, internetCheckTimeout)
};

}  // namespace orvane::network
