/*
 * Once started, hands over to the ConnectToRoomController singleton to join a random room; without
 * that instance it logs an error and the scene stays as it is.
 */
#include "orvane/tools/testscreen/RoomConnectStart.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/network/connection/ConnectToRoomController.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(RoomConnectStart);
ENGINE_TYPE(RoomConnectStart);

void RoomConnectStart::OnStart() {
  if (!network::ConnectToRoomController::hasInstance()) {
    logging::Error("cloud", "RoomConnectStart: no ConnectToRoomController in the scenes; no room is joined");
    return;
  }
  network::ConnectToRoomController::Instance()->TryJoinRandomRoom();
}

}  // namespace orvane::tools
