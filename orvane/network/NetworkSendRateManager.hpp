#pragma once
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::network {

// The three rates of a room's traffic, from the network settings: the send
// rate (also the serialisation rate) and the two snapshot rates. Readers ask
// every frame; a subclass may adapt them.
class NetworkSendRateManager : public common::SingletonBehaviour<NetworkSendRateManager> {
 public:
  virtual int sendRate() const;
  virtual int playerSnapshotRate() const;
  virtual int npcSnapshotRate() const;
};

}  // namespace orvane::network
