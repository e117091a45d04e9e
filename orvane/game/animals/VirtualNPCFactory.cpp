#include "orvane/game/animals/VirtualNPCFactory.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(VirtualNPCFactory);

VirtualNPCPtr VirtualNPCFactory::Acquire(const std::string& type, bool champion, float levelRoll) {
  VirtualNPCPtr npc;
  if (released_.empty()) {
    npc = CreateVirtualNPC();
  } else {
    npc = std::move(released_.front());
    released_.pop_front();
  }
  // Through the virtual slot, after construction, so a subclass's version runs.
  npc->Reinitialize(type, champion, levelRoll);
  return npc;
}

void VirtualNPCFactory::Release(VirtualNPCPtr npc) {
  if (npc) released_.push_back(std::move(npc));
}

}  // namespace orvane::gralmok
