#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "orvane/game/animals/VirtualNPCFactory.hpp"
#include "orvane/network/NPCPackMemberRecord.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"

namespace orvane::network {

// Hands out networked animal records and their network ids. Every phone
// starts with the same free ids, 101 to 999 in order: the master client
// takes the first free one for each animal it spawns, the others claim the
// ids the master sent, so whoever becomes master later hands out only ids
// nobody holds. A released id goes to the end, so it is reused last.
class NetworkVNPCFactory : public gralmok::VirtualNPCFactory {
 public:
  static constexpr std::int16_t kNoFreeId = -1;

  NetworkVNPCFactory();
  NetworkVNPCFactory(const NetworkVNPCFactory& o);
  NetworkVNPCFactory& operator=(const NetworkVNPCFactory&) { return *this; }

  // The master client's path. Null, with a log line, when no id is free.
  gralmok::VirtualNPCPtr Acquire(const std::string& type, bool champion, float levelRoll) override;
  // The path of a pack received from the master client: the record takes
  // the member's id.
  NetworkVirtualNPCPtr Acquire(const std::string& type, const NPCPackMemberRecord& member);
  gralmok::VirtualNPCPtr CreateVirtualNPC() override { return std::make_shared<NetworkVirtualNPC>(); }
  // The record leaves the registry and forgets its id; the id is free again
  // unless another animal here holds it.
  void Release(gralmok::VirtualNPCPtr npc) override;
  std::size_t Capacity() const override { return freeIds_.size(); }

  // kNoFreeId when the list is empty.
  std::int16_t TakeFreeId();
  // Out of the free list if it is there; the id is returned either way.
  std::int16_t ClaimId(std::int16_t id);
  const std::deque<std::int16_t>& FreeIds() const { return freeIds_; }

 private:
  void FillFreeIds();

  std::deque<std::int16_t> freeIds_;
};

}  // namespace orvane::network
