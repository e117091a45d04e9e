#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/network/INetworkSerializable.hpp"
#include "rooms/Value.hpp"

namespace orvane::gralmok {
class VirtualNPC;
}

namespace orvane::network {

class NetworkVirtualNPC;

// The state of the animals this phone runs, for everybody else: at every
// low-rate send one byte array of the state blocks (VNPCSyncBlock) of the
// active animals it owns; on reception each block goes to the animal of the
// same network id, so a phone that shows or later takes over an animal
// starts from its owner's state.
class NetworkVNPCSync : public common::SingletonBehaviour<NetworkVNPCSync>, public INetworkSerializable {
 public:
  NetworkVNPCSync() = default;
  NetworkVNPCSync(const NetworkVNPCSync& o) : SingletonBehaviour(o) {}
  NetworkVNPCSync& operator=(const NetworkVNPCSync&) { return *this; }

  void OnNetworkSerialize(rooms::Stream& stream) override;
  bool SendEnabled() const override { return true; }

  // The owner's table becomes the instance's own (shared, not copied), less
  // the dealers that are gone; ShareCount follows.
  static void RefreshDamageDealers(NetworkVirtualNPC& npc);
  // The blocks of the owned animals among `active`, `out` sized exactly
  // (reusing its capacity). Returns how many animals were written.
  static std::size_t WriteOwned(const std::vector<gralmok::VirtualNPC*>& active, rooms::Bytes& out,
                                double toServerTime);
  // Applies every block of one contribution. A block for an id nobody here
  // holds is read into the scratch animal and skipped by its own count; a
  // block cut short or counting past the end ends the contribution, with
  // one log line. Returns the number of blocks read.
  static std::size_t ReadAll(std::span<const std::uint8_t> in, double toServerTime);

 private:
  ENGINE_FIELDS(NetworkVNPCSync)
};

}  // namespace orvane::network
