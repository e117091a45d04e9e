#include "orvane/network/NetworkVNPCList.hpp"

#include "log/Log.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkVNPCList);

namespace {
constexpr std::size_t kIdsInPlay = NetworkVirtualNPC::kLastId - NetworkVirtualNPC::kFirstId + 1;

std::unique_ptr<NetworkVirtualNPC> MakeScratch() {
  return std::make_unique<NetworkVirtualNPC>(std::string(), false, -1.0f, NetworkVirtualNPC::kNoId);
}
}  // namespace

NetworkVNPCList::NetworkVNPCList() : scratch_(MakeScratch()) { byId_.reserve(kIdsInPlay); }

NetworkVNPCList::NetworkVNPCList(const NetworkVNPCList& o) : SingletonBehaviour(o), scratch_(MakeScratch()) {
  byId_.reserve(kIdsInPlay);
}

NetworkVNPCList::~NetworkVNPCList() = default;

bool NetworkVNPCList::RegisterVNPC(NetworkVirtualNPC& npc) {
  const std::int16_t id = npc.NetworkId();
  if (id < 1) return false;
  auto [it, inserted] = byId_.emplace(id, &npc);
  if (!inserted && it->second != &npc) {
    logging::Warn("network", "VNPC: {} is already registered.", id);
    return false;
  }
  return true;
}

void NetworkVNPCList::UnregisterVNPC(const NetworkVirtualNPC& npc) {
  const std::int16_t id = npc.NetworkId();
  if (id < 1) return;
  auto it = byId_.find(id);
  if (it != byId_.end() && it->second == &npc) byId_.erase(it);
}

NetworkVirtualNPC* NetworkVNPCList::GetVNPC(std::int16_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

}  // namespace orvane::network
