#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "orvane/network/connection/LeaveRoomReason.hpp"
#include "orvane/network/connection/RequestWatchdog.hpp"
#include "orvane/network/connection/RoomOperationFailure.hpp"
#include "rooms/DisconnectCause.hpp"
#include "rooms/PropertyTable.hpp"

namespace orvane::network {

// Every room operation of the game: random join by filter and creation in
// the SQL lobby "mainSqlLobby", rejoining the last room, leaving, and
// locking a room against newcomers. It records why the local participant
// left, cuts room requests the service never answers, keeps the master
// client's room open unless locked, and leaves a room whose master client
// never sent the initialisation event. Reached through NetworkFacade.
class RoomConnector : public engine::Component {
 public:
  static constexpr const char* kLobbyName = "mainSqlLobby";
  static constexpr double kRequestTimeout = 10.0;  // seconds of real time
  static constexpr float kUnlockInterval = 4.0f;
  static constexpr float kLeaveAfterInitFailure = 0.5f;

  void ConnectToRandom(std::string_view sqlFilter);
  // The room is created closed; it opens when Locked turns false inside it.
  void Create(const rooms::PropertyTable& properties, const std::vector<std::string>& lobbyKeys);
  // Rejoins the last room of this process by name.
  void Reconnect();
  void Leave();

  bool Locked() const { return locked_; }
  // Inside a room (online) the room's open flag follows: closed while locked.
  void SetLocked(bool locked);
  LeaveRoomReason leaveRoomReason() const { return leaveRoomReason_; }
  bool IsReconnectPossible() const { return !lastRoomName_.empty(); }

  // Started by name when enabled; runs while the component is on.
  engine::Routine TryUnlock();
  engine::Routine LeaveRoomAfter(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnAppFocus(bool focused) override;

 private:
  double Now() const;
  void OnJoinedRoom();
  void OnLeftRoom();
  void OnCreateRoomFailed(const RoomOperationFailure& failure);
  void OnJoinRoomFailed(const RoomOperationFailure& failure);
  void OnConnectionFail(rooms::DisconnectCause cause);
  void OnInitMessageFailed();

  LeaveRoomReason leaveRoomReason_ = LeaveRoomReason::Intentional;
  bool locked_ = false;
  std::string lastRoomName_;
  RequestWatchdog request_;
};

}  // namespace orvane::network
