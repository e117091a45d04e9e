#pragma once
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/network/connection/RoomOperationFailure.hpp"
#include "rooms/DisconnectCause.hpp"

namespace orvane::network {

// The road from the play button to the gameplay scene: joins a random room
// that suits the player, or rejoins the last one, creates a room when none
// suits, waits for the connection when it is still being made, shows the
// loading indicator and the network error popups, and loads the gameplay
// scene once a room is joined.
class ConnectToRoomController : public common::SingletonBehaviour<ConnectToRoomController> {
 public:
  static constexpr std::int16_t kGameFull = 32765;
  static constexpr std::int16_t kGameDoesNotExist = 32758;

  ConnectToRoomController() = default;
  ConnectToRoomController(const ConnectToRoomController& o) : SingletonBehaviour(o) {}
  ConnectToRoomController& operator=(const ConnectToRoomController&) { return *this; }

  void TryJoinRandomRoom();
  // Also the retry action of the error popups.
  void TryRejoin();
  // The last rejoin failed because the room is gone.
  bool RoomDoesNotExistOccured() const { return roomDoesNotExistOccured_; }
  bool WaitingForConnection() const { return waitingForConnection_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartRoomConnection();
  void JoinOrRejoin();
  void CreateNewRoom();
  void ShowConnectionFailed();
  void OnConnectedToService();
  void OnFailedToConnectToService(rooms::DisconnectCause cause);
  void OnJoinedRoom();
  void OnRandomJoinFailed(const RoomOperationFailure& failure);
  void OnCreateRoomFailed(const RoomOperationFailure& failure);
  void OnJoinRoomFailed(const RoomOperationFailure& failure);

  bool roomDoesNotExistOccured_ = false;
  bool waitingForConnection_ = false;
  bool isRejoin_ = false;
};

}  // namespace orvane::network
