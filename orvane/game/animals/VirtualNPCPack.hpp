#pragma once
#include <memory>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "orvane/game/animals/VirtualNPC.hpp"

namespace orvane::gralmok {

// The animals living in one spawn area; announces when all of them are dead
// (again on any later death while all are dead).
class VirtualNPCPack {
 public:
  explicit VirtualNPCPack(std::vector<VirtualNPCPtr> members);
  ~VirtualNPCPack() { DetachMembers(); }
  VirtualNPCPack(const VirtualNPCPack&) = delete;
  VirtualNPCPack& operator=(const VirtualNPCPack&) = delete;

  const std::vector<VirtualNPCPtr>& Members() const { return members_; }
  // Stops listening to the members' deaths, before they go back to the pool.
  void DetachMembers();

  engine::Callbacks<VirtualNPCPack*> OnAllDead;

 private:
  void OnMemberDied(VirtualNPC* member);

  std::vector<VirtualNPCPtr> members_;
  std::vector<engine::CallbackId> diedIds_;
};

using VirtualNPCPackPtr = std::shared_ptr<VirtualNPCPack>;

}  // namespace orvane::gralmok
