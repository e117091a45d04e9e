/*
 * Keeps the network view on an animal's instance in step with the record the instance is bound to.
 * It acts only on the activator's two events, subscribed while this component is enabled:
 * activation copies the record's id and owner onto the view, deactivation unregisters the view and
 * clears them. Both find the view through BoundView and leave everything untouched when there is
 * none.
 */
#include "orvane/network/NetworkNPCInstanceActivator.hpp"

#include "log/Log.hpp"
#include "orvane/game/animals/NPCInstanceActivator.hpp"
#include "orvane/network/CharacterNetworkLookup.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkNPCInstanceActivator);

namespace {
// Null when the record is null or not a networked one, or when its instance has no view. The out
// parameter may be set even then, so callers test the returned view; a view that is not null means
// networked is set too.
rooms::NetworkViewComponent* BoundView(gralmok::VirtualNPC* npc, NetworkVirtualNPC*& networked) {
  networked = dynamic_cast<NetworkVirtualNPC*>(npc);
  rooms::NetworkViewComponent* view =
      networked ? CharacterNetworkLookup::GetView(networked->GetInstance()) : nullptr;
  if (!view)
    logging::Error("network",
                   "VNPC is incorrect. Either it is not a network version or instance reference is missing.");
  return view;
}
}  // namespace

void NetworkNPCInstanceActivator::OnEnable() {
  gralmok::NPCInstanceActivator* activator = gralmok::NPCInstanceActivator::Instance();
  activator->VNPCActivated.Add(this, &NetworkNPCInstanceActivator::OnVNPCActivated);
  activator->VNPCDeactivated.Add(this, &NetworkNPCInstanceActivator::OnVNPCDeactivated);
}

void NetworkNPCInstanceActivator::OnDisable() {
  // Instance() is asked for only once the activator is known to exist, as it may be gone before
  // this component.
  if (!gralmok::NPCInstanceActivator::hasInstance()) return;
  gralmok::NPCInstanceActivator* activator = gralmok::NPCInstanceActivator::Instance();
  activator->VNPCActivated.RemoveOwner(this);
  activator->VNPCDeactivated.RemoveOwner(this);
}

void NetworkNPCInstanceActivator::OnVNPCActivated(gralmok::VirtualNPC* npc) {
  NetworkVirtualNPC* networked = nullptr;
  rooms::NetworkViewComponent* view = BoundView(npc, networked);
  if (!view) return;
  // The id enters the client's registry when the instance is switched on,
  // or at once for a view that is registered already.
  view->SetViewID(networked->NetworkId());
  view->SetOwner(networked->Owner());
}

void NetworkNPCInstanceActivator::OnVNPCDeactivated(gralmok::VirtualNPC* npc) {
  NetworkVirtualNPC* networked = nullptr;
  rooms::NetworkViewComponent* view = BoundView(npc, networked);
  if (!view) return;
  // Out of the registry first, so the reset below tells the room nothing.
  if (rooms::RoomClient* client = view->View().Client()) client->UnregisterView(view->View());
  view->SetViewID(0);
  view->SetOwner(0);
}

}  // namespace orvane::network
