/*
 * Sends the state of the animals run here and takes in the state of those run elsewhere, through
 * one serialize method that serves both directions. Writing goes over the active animals, brings
 * each owned one's damage table up to date and packs their blocks end to end in one byte array.
 * Reading walks such an array block by block, finds the animal by id in the list and applies the
 * block unless the animal is run here. An animal's record and its live instance share one damage
 * table, so a change made through either shows in both.
 */
#include "orvane/network/NetworkVNPCSync.hpp"

#include <bit>

#include "log/Log.hpp"
#include "orvane/common/actions/IDamageDealersHolder.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/NPCInstanceActivator.hpp"
#include "orvane/network/NetworkTime.hpp"
#include "orvane/network/NetworkVNPCList.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"
#include "orvane/network/VNPCSyncBlock.hpp"
#include "rooms/Stream.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkVNPCSync);
ENGINE_TYPE(NetworkVNPCSync);

namespace {
constexpr const char* kTag = "network";

common::IDamageDealersHolder* HolderOf(const gralmok::VirtualNPC& npc) {
  common::CharacterCache* instance = npc.GetInstance();
  return instance ? instance->GetCachedComponent<common::IDamageDealersHolder>() : nullptr;
}

// Null for a null pointer, for a record of another type and for an animal run elsewhere, so
// callers need one test only.
NetworkVirtualNPC* OwnedHere(gralmok::VirtualNPC* npc) {
  auto* networked = dynamic_cast<NetworkVirtualNPC*>(npc);
  return networked && networked->IsMine() ? networked : nullptr;
}
}  // namespace

// Purging works on the shared table itself, so the instance loses the dead dealers too. An animal
// without an instance keeps the table it has; without a table the count becomes 0.
void NetworkVNPCSync::RefreshDamageDealers(NetworkVirtualNPC& npc) {
  if (common::IDamageDealersHolder* holder = HolderOf(npc))
    if (holder->GetDamageDealers()) npc.SetDamageDealers(holder->GetDamageDealers());
  std::size_t left = 0;
  if (const common::DamageDealerTablePtr& table = npc.DamageDealers())
    left = VNPCSyncBlock::PurgeDamageDealers(*table);
  npc.ShareCount = static_cast<std::int16_t>(left);
}

// Works in two passes: the first purges and adds up the sizes, the second writes. Both must pick
// the same animals and nothing may touch the tables in between, or the blocks would not fill the
// bytes exactly.
std::size_t NetworkVNPCSync::WriteOwned(const std::vector<gralmok::VirtualNPC*>& active, rooms::Bytes& out,
                                        double toServerTime) {
  std::size_t total = 0;
  std::size_t count = 0;
  for (gralmok::VirtualNPC* npc : active)
    if (NetworkVirtualNPC* mine = OwnedHere(npc)) {
      RefreshDamageDealers(*mine);
      total += VNPCSyncBlock::Size(static_cast<std::size_t>(mine->ShareCount));
      ++count;
    }
  // Room to grow into: the stream hands the same bytes back every turn, and
  // a few more owned animals or damage shares then need no new room.
  if (out.capacity() < total) out.reserve(std::bit_ceil(total));
  out.resize(total);
  std::size_t at = 0;
  for (gralmok::VirtualNPC* npc : active)
    if (NetworkVirtualNPC* mine = OwnedHere(npc)) {
      const std::size_t shares = VNPCSyncBlock::Write(*mine, mine->NetworkId(), out, at, toServerTime);
      at += VNPCSyncBlock::Size(shares);
    }
  return count;
}

std::size_t NetworkVNPCSync::ReadAll(std::span<const std::uint8_t> in, double toServerTime) {
  NetworkVNPCList* list = NetworkVNPCList::Instance();
  std::size_t blocks = 0;
  for (std::size_t at = 0; at < in.size();) {
    const std::optional<VNPCSyncBlock::Head> head = VNPCSyncBlock::Peek(in, at);
    if (!head) {
      logging::Warn(kTag,
                    "NetworkVNPCSync: the animal state block at byte {} of {} is cut short or counts its "
                    "shares past the end; the rest of this contribution is dropped",
                    at, in.size());
      // Without a usable size the start of the next block is unknown, so reading cannot go on.
      // Blocks already applied stay applied.
      break;
    }
    NetworkVirtualNPC* npc = list->GetVNPC(head->NetworkId);
    if (!npc) {
      logging::Warn(
          kTag,
          "NetworkVirtualNPC: {} not found. Unloading network data on a dummy VNPC. If this happens "
          "only for one frame, then it's fine.",
          head->NetworkId);
      npc = &list->ScratchVNPC();
    }
    // The owner's own state is the truth; a block from an owner that has
    // just handed the animal over must not overwrite it.
    if (!npc->IsMine()) {
      VNPCSyncBlock::Apply(in, at, *head, *npc, toServerTime);
      // This is the count on the wire; the table may hold fewer, as Apply leaves out dealers it
      // cannot find here.
      npc->ShareCount = head->ShareCount;
      if (common::IDamageDealersHolder* holder = HolderOf(*npc))
        holder->SetDamageDealers(npc->DamageDealers());
    }
    // The step is the same for applied, scratch and skipped blocks, and all of them count in the
    // result.
    at += head->Size;
    ++blocks;
  }
  return blocks;
}

void NetworkVNPCSync::OnNetworkSerialize(rooms::Stream& stream) {
  const double toServerTime = NetworkTime::GameToServerTime(GetWorld());
  if (stream.IsWriting()) {
    rooms::Bytes& bytes = stream.WriteBytes();
    if (gralmok::NPCInstanceActivator::hasInstance())
      WriteOwned(gralmok::NPCInstanceActivator::Instance()->GetActiveVNPCs(), bytes, toServerTime);
    return;
  }
  const rooms::Value& value = stream.Read();
  const rooms::Bytes* bytes = value.As<rooms::Bytes>();
  if (!bytes) {
    logging::Warn(kTag, "NetworkVNPCSync: animal state of kind {}; dropped",
                  rooms::ValueKindName(value.Kind()));
    return;
  }
  ReadAll(*bytes, toServerTime);
}

}  // namespace orvane::network
