/*
 * Maps network ids to animal records through a vector indexed by id, so a lookup is a bounds check
 * and one read. The table holds plain pointers and owns none of the records: each has to be
 * unregistered before it is destroyed, and while it still carries the id it was registered under.
 */
#include "orvane/network/NetworkVNPCList.hpp"

#include "log/Log.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkVNPCList);

namespace {
std::unique_ptr<NetworkVirtualNPC> MakeScratch() {
  return std::make_unique<NetworkVirtualNPC>(std::string(), false, -1.0f, NetworkVirtualNPC::kNoId);
}
}  // namespace

NetworkVNPCList::NetworkVNPCList()
    : byId_(NetworkVirtualNPC::kLastId + 1, nullptr), scratch_(MakeScratch()) {}

NetworkVNPCList::NetworkVNPCList(const NetworkVNPCList& o)
    : SingletonBehaviour(o), byId_(NetworkVirtualNPC::kLastId + 1, nullptr), scratch_(MakeScratch()) {}

NetworkVNPCList::~NetworkVNPCList() = default;

bool NetworkVNPCList::RegisterVNPC(NetworkVirtualNPC& npc) {
  const std::int16_t id = npc.NetworkId();
  if (id < 1) return false;
  const auto slot = static_cast<std::size_t>(id);
  // Ids past the animals' range are the odd one from a peer: bounded by the
  // id's type.
  if (slot >= byId_.size()) byId_.resize(slot + 1, nullptr);
  NetworkVirtualNPC*& held = byId_[slot];
  // The first holder keeps the slot. Registering the same record again succeeds and leaves count_
  // as it was.
  if (held && held != &npc) {
    logging::Warn("network", "VNPC: {} is already registered.", id);
    return false;
  }
  if (!held) ++count_;
  held = &npc;
  return true;
}

void NetworkVNPCList::UnregisterVNPC(const NetworkVirtualNPC& npc) {
  const std::int16_t id = npc.NetworkId();
  if (id < 1 || static_cast<std::size_t>(id) >= byId_.size()) return;
  NetworkVirtualNPC*& held = byId_[static_cast<std::size_t>(id)];
  // A record refused as a duplicate carries the same id; it must not empty the holder's slot or
  // lower count_.
  if (held != &npc) return;
  held = nullptr;
  --count_;
}

NetworkVirtualNPC* NetworkVNPCList::GetVNPC(std::int16_t id) const {
  if (id < 1 || static_cast<std::size_t>(id) >= byId_.size()) return nullptr;
  return byId_[static_cast<std::size_t>(id)];
}

}  // namespace orvane::network
