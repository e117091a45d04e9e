/*
 * Hooks every member's death and, on each one, checks whether any member still has health before
 * announcing the whole pack dead. The listeners capture the pack, so they must go before it does.
 */
#include "orvane/game/animals/VirtualNPCPack.hpp"

namespace orvane::gralmok {

VirtualNPCPack::VirtualNPCPack(std::vector<VirtualNPCPtr> members) : members_(std::move(members)) {
  diedIds_.reserve(members_.size());
  for (const VirtualNPCPtr& m : members_)
    diedIds_.push_back(m->OnDied.Add([this](VirtualNPC* member) { OnMemberDied(member); }));
}

void VirtualNPCPack::DetachMembers() {
  for (std::size_t i = 0; i < diedIds_.size() && i < members_.size(); ++i)
    members_[i]->OnDied.Remove(diedIds_[i]);
  // With no ids left, a second call, such as the destructor's, removes nothing.
  diedIds_.clear();
}

void VirtualNPCPack::OnMemberDied(VirtualNPC*) {
  for (const VirtualNPCPtr& m : members_)
    if (m->HealthPercent() != 0.0f) return;
  OnAllDead.Invoke(this);
}

}  // namespace orvane::gralmok
