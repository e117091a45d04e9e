#pragma once
#include "engine/core/Component.hpp"

namespace orvane::gralmok {
class VirtualNPC;
}

namespace orvane::network {

// While an instance is bound to a networked record, its view carries the
// record's network id and owner, so movement and calls for that id reach
// it; unbound, the view leaves the client's registry with id 0 and owner 0.
class NetworkNPCInstanceActivator : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // After the binding, before the instance's object is switched on.
  void OnVNPCActivated(gralmok::VirtualNPC* npc);
  // While the record still names its instance.
  void OnVNPCDeactivated(gralmok::VirtualNPC* npc);
};

}  // namespace orvane::network
