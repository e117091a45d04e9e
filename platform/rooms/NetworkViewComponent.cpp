/*
 * Carries a component's template settings into its view and ties the view's registration to the
 * component's life. OnCreate fills the view before OnEnable registers it with the world's room
 * client; OnDisable takes it out again. An id allocated on the way is remembered until OnDestroy
 * returns it.
 */
#include "rooms/NetworkViewComponent.hpp"

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "rooms/RoomClient.hpp"

namespace rooms {

ENGINE_COMPONENT(NetworkViewComponent);
ENGINE_TYPE(NetworkViewComponent);

// The copy's allocated_ stays 0, so two components never give back the same id.
NetworkViewComponent::NetworkViewComponent(const NetworkViewComponent& o)
    : Component(o),
      viewId(o.viewId),
      group(o.group),
      ownership(o.ownership),
      synchronization(o.synchronization),
      allocateInRoom(o.allocateInRoom) {}

NetworkViewComponent& NetworkViewComponent::operator=(const NetworkViewComponent& o) {
  viewId = o.viewId;
  group = o.group;
  ownership = o.ownership;
  synchronization = o.synchronization;
  allocateInRoom = o.allocateInRoom;
  return *this;
}

void NetworkViewComponent::OnCreate() {
  // Without this check the cast below would wrap: 257 would become group 1.
  if (group < 0 || group > 255) {
    logging::Error("rooms", "view on {}: interest group {} is not a byte; group 0 is used", Name(), group);
    group = 0;
  }
  view_.SetOwnership(ownership);
  view_.SetSynchronization(synchronization);
  view_.SetGroup(static_cast<std::uint8_t>(group));
  if (viewId != 0) view_.SetViewId(viewId);
}

void NetworkViewComponent::OnEnable() {
  RoomClient* client = RoomClient::Find(GetWorld());
  if (!client) return;
  client->RegisterView(view_);
  // An id allocated earlier survives a disable, so switching on again allocates no second one.
  if (!allocateInRoom || view_.ViewId() != 0 || !client->InRoom()) return;
  allocated_ = client->AllocateViewId();
  if (allocated_ <= 0) return;
  SetViewID(allocated_);
  // The id must be set first: SetOwner returns before telling the server while the view id is 0.
  view_.SetOwner(client->LocalActor());
}

void NetworkViewComponent::OnDestroy() {
  if (RoomClient* client = RoomClient::Find(GetWorld()); client && allocated_ > 0)
    client->ReleaseViewId(allocated_);
}

void NetworkViewComponent::OnDisable() {
  if (RoomClient* client = view_.Client()) client->UnregisterView(view_);
}

void NetworkViewComponent::SetViewID(int id) { view_.SetViewId(id); }

void NetworkViewComponent::SetGroup(std::uint8_t g) {
  group = g;
  view_.SetGroup(g);
}

bool NetworkViewComponent::IsMine() const {
  const RoomClient* client = view_.Client();
  if (client && client->InRoom()) return view_.IsMine();
  return view_.OwnerActor() == 0;
}

}  // namespace rooms
