#pragma once
#include <cstdint>
#include <string>

#include "rooms/DisconnectCause.hpp"
#include "rooms/Player.hpp"
#include "rooms/PropertyTable.hpp"

namespace rooms {

class NetworkView;

// The notifications of a client, delivered on the thread that pumps it.
// Override what you need; every one does nothing by default.
class ClientListener {
 public:
  virtual ~ClientListener() = default;
  virtual void OnConnectedToService() {}
  virtual void OnConnectedToMaster() {}
  virtual void OnFailedToConnectToService(DisconnectCause) {}
  virtual void OnConnectionFail(DisconnectCause) {}
  virtual void OnDisconnectedFromService() {}
  virtual void OnMaxCcuReached() {}
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnRoomListUpdate() {}
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(std::int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(std::int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnRandomJoinFailed(std::int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEntered(const Player&) {}
  virtual void OnPlayerLeft(const Player&) {}
  virtual void OnMasterClientSwitched(const Player& /*newMaster*/) {}
  virtual void OnRoomPropertiesChanged(const PropertyTable& /*changed*/) {}
  virtual void OnPlayerPropertiesChanged(const Player&, const PropertyTable& /*changed*/) {}
  // A property request the server refused (a lost check-and-set, not allowed).
  virtual void OnPropertiesRejected(std::int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnOwnershipRequest(NetworkView&, const Player& /*requester*/) {}
  virtual void OnOwnershipTransferred(NetworkView&, int /*previousOwner*/) {}
};

}  // namespace rooms
