#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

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
  std::size_t Count() const { return byId_.size(); }

  NetworkVirtualNPC& ScratchVNPC() { return *scratch_; }

 private:
  std::unordered_map<std::int16_t, NetworkVirtualNPC*> byId_;
  std::unique_ptr<NetworkVirtualNPC> scratch_;
};

}  // namespace orvane::network
