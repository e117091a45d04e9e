#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "orvane/network/connection/LeaveRoomReason.hpp"
#include "rooms/PropertyTable.hpp"

namespace engine {
class Object;
}

namespace orvane::network {

class NetworkConnector;
class RoomConnector;

// The one entry point of the game for connection and room operations. On
// first use it makes the object "NetworkManager", kept across scene loads,
// with the NetworkConnector and the RoomConnector; one per world.
class NetworkFacade {
 public:
  static engine::Object* GetManagerObject();
  static NetworkConnector* GetConnector();
  static RoomConnector* GetRoomConnector();

  static void Connect();
  static void Connect(std::string_view region);
  static void Disconnect();
  static void JoinRandomRoom(std::string_view sqlFilter);
  static void RejoinRoom();
  static bool IsRejoinPossible();
  static void CreateRoom(const rooms::PropertyTable& properties, const std::vector<std::string>& lobbyKeys);
  static void SetRoomLocked(bool locked);
  static void LeaveRoom();
  static LeaveRoomReason GetLeaveRoomReason();
  // While off, the client holds received messages until it is on again.
  static void SetMessageQueueRunning(bool running);
};

}  // namespace orvane::network
