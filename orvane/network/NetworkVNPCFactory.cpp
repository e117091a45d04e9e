/*
 * Keeps a queue of free network ids beside the base factory's records. Spawning locally takes the
 * front id, a received member's id is removed from wherever it stands, and Release appends the id
 * at the back. Taking 101 and 102 and then releasing 101 leaves 103 first and 101 last.
 */
#include "orvane/network/NetworkVNPCFactory.hpp"

#include <algorithm>

#include "log/Log.hpp"
#include "orvane/network/NetworkVNPCList.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkVNPCFactory);

NetworkVNPCFactory::NetworkVNPCFactory() { FillFreeIds(); }

// The copy starts with the full range of ids, whatever the source has already handed out.
NetworkVNPCFactory::NetworkVNPCFactory(const NetworkVNPCFactory& o) : VirtualNPCFactory(o) { FillFreeIds(); }

void NetworkVNPCFactory::FillFreeIds() {
  freeIds_.clear();
  for (int id = NetworkVirtualNPC::kFirstId; id <= NetworkVirtualNPC::kLastId; ++id)
    freeIds_.push_back(static_cast<std::int16_t>(id));
}

gralmok::VirtualNPCPtr NetworkVNPCFactory::Acquire(const std::string& type, bool champion, float levelRoll) {
  // Checked before a record is taken, so a refusal leaves the pool as it was.
  if (freeIds_.empty()) {
    logging::Error("network", "NetworkVNPCFactory: all {} network ids are in use; no '{}' is made",
                   NetworkVirtualNPC::kLastId - NetworkVirtualNPC::kFirstId + 1, type);
    return nullptr;
  }
  gralmok::VirtualNPCPtr npc = VirtualNPCFactory::Acquire(type, champion, levelRoll);
  // An id is taken only once the base has returned a networked record, so a null or a plain one
  // uses none up.
  if (auto* networked = dynamic_cast<NetworkVirtualNPC*>(npc.get())) networked->SetNetworkId(TakeFreeId());
  return npc;
}

NetworkVirtualNPCPtr NetworkVNPCFactory::Acquire(const std::string& type, const NPCPackMemberRecord& member) {
  auto npc = std::dynamic_pointer_cast<NetworkVirtualNPC>(
      VirtualNPCFactory::Acquire(type, member.IsChampion, member.LevelRoll));
  // A null or a record of another type from the base is replaced by a new one, so the caller gets
  // a record in either case.
  if (!npc)
    npc = std::make_shared<NetworkVirtualNPC>(type, member.IsChampion, member.LevelRoll,
                                              NetworkVirtualNPC::kNoId);
  npc->SetNetworkId(ClaimId(member.NetworkId));
  return npc;
}

void NetworkVNPCFactory::Release(gralmok::VirtualNPCPtr npc) {
  if (auto* networked = dynamic_cast<NetworkVirtualNPC*>(npc.get())) {
    // Read before it is cleared, because the checks below still need it. Clearing comes before the
    // registry lookup, so that the lookup can find only another holder and not this record itself.
    const std::int16_t id = networked->NetworkId();
    networked->ClearNetworkId();
    // An id another animal still holds here (one claimed twice) stays
    // taken; an id already free is not listed twice.
    const bool heldElsewhere = NetworkVNPCList::hasInstance() && NetworkVNPCList::Instance()->GetVNPC(id);
    if (NetworkVirtualNPC::IsAnimalId(id) && !heldElsewhere &&
        std::find(freeIds_.begin(), freeIds_.end(), id) == freeIds_.end())
      freeIds_.push_back(id);
  }
  VirtualNPCFactory::Release(std::move(npc));
}

std::int16_t NetworkVNPCFactory::TakeFreeId() {
  if (freeIds_.empty()) return kNoFreeId;
  const std::int16_t id = freeIds_.front();
  freeIds_.pop_front();
  return id;
}

std::int16_t NetworkVNPCFactory::ClaimId(std::int16_t id) {
  if (auto it = std::find(freeIds_.begin(), freeIds_.end(), id); it != freeIds_.end()) freeIds_.erase(it);
  return id;
}

}  // namespace orvane::network
