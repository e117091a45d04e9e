/*
 * Polls for the group the view should be in and moves the view only when it differs. The routine
 * runs while the component is enabled; disabling stops it first and then returns the view to group
 * 0.
 */
#include "orvane/network/NPCGroupController.hpp"

#include <cstdint>

#include "orvane/network/GroupProperty.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NPCGroupController);
ENGINE_TYPE(NPCGroupController);
ENGINE_METHOD(NPCGroupController, RefreshGroup);

void NPCGroupController::Refresh() {
  rooms::NetworkViewComponent* view = View();
  if (!view) return;
  // Stays 0 for a view owned elsewhere, so after a loss of ownership the next refresh takes the
  // view out of the old group.
  int group = 0;
  if (view->IsMine())
    if (const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld()))
      group = GroupProperty::GetGroup(client->LocalPlayer());
  if (view->Group() != group) view->SetGroup(static_cast<std::uint8_t>(group));
}

engine::Routine NPCGroupController::RefreshGroup() {
  for (;;) {
    Refresh();
    co_await engine::WaitSeconds{refreshPeriod};
  }
}

void NPCGroupController::OnEnable() {
  NetworkBehaviour::OnEnable();
  StartRoutine("RefreshGroup");
}

void NPCGroupController::OnDisable() {
  StopRoutine("RefreshGroup");
  if (rooms::NetworkViewComponent* view = View()) view->SetGroup(0);
  NetworkBehaviour::OnDisable();
}

}  // namespace orvane::network
