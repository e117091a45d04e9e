#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::network {

class NetworkVirtualNPC;

// The room's animals by network id. An id names at most one animal; the
// entry goes when that animal leaves, never when another one does. The
// scratch animal takes the state records of ids nobody here holds, so
// their bytes are read and dropped.
class NetworkVNPCList : public common::SingletonBehaviour<NetworkVNPCList> {
 public:
  NetworkVNPCList();
  NetworkVNPCList(const NetworkVNPCList& o);
  NetworkVNPCList& operator=(const NetworkVNPCList&) { return *this; }
  ~NetworkVNPCList() override;

  // False for an id below 1 (silently) and for an id held by another animal
  // (with a warning: the first keeps it).
  bool RegisterVNPC(NetworkVirtualNPC& npc);
  void UnregisterVNPC(const NetworkVirtualNPC& npc);
  NetworkVirtualNPC* GetVNPC(std::int16_t id) const;
  std::size_t Count() const { return count_; }

  NetworkVirtualNPC& ScratchVNPC() { return *scratch_; }

 private:
  // Indexed by id, with room for every animal id from the start: animals
  // come and go with each pack, and a map would make a node for each.
  std::vector<NetworkVirtualNPC*> byId_;
  std::size_t count_ = 0;
  std::unique_ptr<NetworkVirtualNPC> scratch_;
};

}  // namespace orvane::network
