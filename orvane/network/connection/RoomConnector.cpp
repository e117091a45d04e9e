/*
 * Runs room operations through the room client and remembers the last room, the lock and the
 * reason for leaving. Joining and creating arm a watchdog; handlers subscribed in OnEnable disarm
 * it when an answer arrives, and OnFrame disconnects the client when none does within the limit.
 * The lock is this client's own wish: SetLocked passes it to the room when inside one, and the
 * TryUnlock routine applies an unlocked state later, once this client is the master.
 */
#include "orvane/network/connection/RoomConnector.hpp"

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkConfig.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(RoomConnector);
// OnEnable starts this routine by the string "TryUnlock", so both names have to change together.
ENGINE_METHOD(RoomConnector, TryUnlock);

namespace {
constexpr const char* kTag = "network";

rooms::LobbyRef MainLobby() { return {RoomConnector::kLobbyName, rooms::LobbyType::Sql}; }

// A failure with code 7 and the message "full" reads "7 full"; without a code the message is left
// out.
std::string FailureText(const RoomOperationFailure& f) {
  if (!f.code) return "unknown error";
  return std::to_string(*f.code) + " " + std::string(f.message);
}
}  // namespace

double RoomConnector::Now() const { return GetWorld().GetTime().realtimeSinceStartup; }

void RoomConnector::ConnectToRandom(std::string_view sqlFilter) {
  request_.Arm(Now());
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client) return;
  if (client->OfflineMode()) {
    logging::Warn(kTag, "Cannot connect to random room in offline mode. Only CreateRoom() should be used.");
    NetworkCallbacks::Instance()->RandomJoinFailed.Invoke(RoomOperationFailure{});
    return;
  }
  client->ClearLocalPlayerProperties();
  // Clears a lock left from an earlier room; otherwise TryUnlock would not open the joined room if
  // this client became its master.
  SetLocked(false);
  rooms::JoinRandomDef def;
  def.lobby = MainLobby();
  def.sqlFilter = std::string(sqlFilter);
  def.matchmaking = rooms::Matchmaking::Serial;
  client->JoinRandomRoom(def);
}

void RoomConnector::Create(const rooms::PropertyTable& properties,
                           const std::vector<std::string>& lobbyKeys) {
  request_.Arm(Now());
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client) return;
  client->ClearLocalPlayerProperties();
  // Has to agree with isOpen = false below: the creator is the master client, so with the lock off
  // TryUnlock would soon open the room.
  SetLocked(true);
  rooms::RoomOptions options;
  options.maxPlayers = NetworkConfig::Instance()->maxPlayersPerRoom;
  options.isVisible = true;
  options.isOpen = false;
  options.customProperties = properties;
  options.lobbyProperties = lobbyKeys;
  // No name: the service names the room.
  client->CreateRoom("", options, MainLobby());
}

void RoomConnector::Reconnect() {
  request_.Arm(Now());
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client) return;
  if (client->OfflineMode()) {
    logging::Warn(kTag, "Cannot reconnect to room in offline mode. Only CreateRoom() should be used.");
    // Offline no request goes out, so the failure is raised here for listeners that wait for an
    // answer.
    NetworkCallbacks::Instance()->JoinRoomFailed.Invoke(RoomOperationFailure{});
    return;
  }
  SetLocked(false);
  if (lastRoomName_.empty()) {
    logging::Error(kTag, "Cannot reconnect to room, because you haven't connected to any in this session.");
    return;
  }
  logging::Info(kTag, "Reconnecting to last room: {}", lastRoomName_);
  client->JoinRoom(lastRoomName_);
}

void RoomConnector::Leave() {
  // Set before the call, so that whoever reacts to the departure already reads the right reason.
  leaveRoomReason_ = LeaveRoomReason::Intentional;
  if (rooms::RoomClient* client = rooms::RoomClient::Find()) client->LeaveRoom();
  request_.Disarm(Now());
}

void RoomConnector::SetLocked(bool locked) {
  locked_ = locked;
  rooms::RoomClient* client = rooms::RoomClient::Find();
  // Outside a room only locked_ changes; the room's own flag is touched once this client is inside
  // one, online.
  if (client && client->InRoom() && !client->OfflineMode()) client->SetRoomOpen(!locked);
}

engine::Routine RoomConnector::TryUnlock() {
  for (;;) {
    rooms::RoomClient* client = rooms::RoomClient::Find();
    // Checked every 4 s because the master role can pass to this client at any time. It then opens
    // a closed room it took over, unless its own lock is set. InRoom comes before CurrentRoom,
    // which is read through a pointer.
    if (client && client->InRoom() && client->IsMasterClient() && !client->CurrentRoom()->isOpen &&
        !locked_ && !client->OfflineMode())
      SetLocked(false);
    co_await engine::WaitSeconds{kUnlockInterval};
  }
}

engine::Routine RoomConnector::LeaveRoomAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  // Not through Leave: the reason set before (Error) stays.
  if (rooms::RoomClient* client = rooms::RoomClient::Find()) client->LeaveRoom();
}

void RoomConnector::OnFrame() {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client || client->OfflineMode()) return;
  const double now = Now();
  // Armed at 30 s, the watch fires on the first frame after 40 s. Disarming afterwards keeps the
  // following frames from disconnecting again.
  if (!request_.Expired(now, kRequestTimeout)) return;
  logging::Warn(kTag, "The room service did not respond for a long time; disconnecting");
  client->Disconnect();
  request_.Disarm(now);
}

void RoomConnector::OnAppFocus(bool focused) {
  // Only losing the focus inside an online room counts. lastRoomName_ is kept, so the player can
  // rejoin that room later.
  if (focused) return;
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client || client->OfflineMode() || !client->InRoom()) return;
  // A disconnect, not a leave: the connector reconnects afterwards.
  leaveRoomReason_ = LeaveRoomReason::FocusLost;
  client->Disconnect();
}

void RoomConnector::OnJoinedRoom() {
  // This is the one place that stores the name Reconnect needs; for a created room it is known
  // only now, as the service chose it. Leaving does not clear it.
  if (rooms::RoomClient* client = rooms::RoomClient::Find(); client && client->InRoom())
    lastRoomName_ = client->CurrentRoom()->name;
  request_.Disarm(Now());
}

void RoomConnector::OnLeftRoom() { request_.Disarm(Now()); }

void RoomConnector::OnCreateRoomFailed(const RoomOperationFailure& failure) {
  logging::Warn(kTag, "Creating a room failed: {}", FailureText(failure));
  request_.Disarm(Now());
}

void RoomConnector::OnJoinRoomFailed(const RoomOperationFailure& failure) {
  logging::Warn(kTag, "Joining a room failed: {}", FailureText(failure));
  request_.Disarm(Now());
}

void RoomConnector::OnConnectionFail(rooms::DisconnectCause) {
  // Marks the departure as unwanted, whatever the cause; without this the reason recorded earlier
  // would stand.
  leaveRoomReason_ = LeaveRoomReason::Error;
  request_.Disarm(Now());
}

void RoomConnector::OnInitMessageFailed() {
  logging::Warn(kTag, "Haven't received init message from master client. Locking room & leaving...");
  // Locked for this phone only, so that it never reopens the room as a
  // master in the moment before it leaves. The room itself stays open: the
  // start failed on this phone, and the players inside and those on their
  // way keep playing there.
  locked_ = true;
  leaveRoomReason_ = LeaveRoomReason::Error;
  // The departure follows 0.5 s later. locked_ stays set after it, until a later SetLocked(false),
  // such as the one in ConnectToRandom or Reconnect.
  StartRoutine(LeaveRoomAfter(kLeaveAfterInitFailure));
  request_.Disarm(Now());
}

void RoomConnector::OnEnable() {
  NetworkCallbacks* cb = NetworkCallbacks::Instance();
  cb->JoinedRoom.Add(this, &RoomConnector::OnJoinedRoom);
  cb->CreateRoomFailed.Add(this, &RoomConnector::OnCreateRoomFailed);
  cb->JoinRoomFailed.Add(this, &RoomConnector::OnJoinRoomFailed);
  cb->LeftRoom.Add(this, &RoomConnector::OnLeftRoom);
  cb->ConnectionFail.Add(this, &RoomConnector::OnConnectionFail);
  cb->InitMessageFailed.Add(this, &RoomConnector::OnInitMessageFailed);
  StartRoutine("TryUnlock");
}

void RoomConnector::OnDisable() {
  // Ends TryUnlock, which otherwise loops without end, and also a LeaveRoomAfter that is still
  // waiting. OnEnable starts TryUnlock afresh.
  StopAllRoutines();
  if (!NetworkCallbacks::hasInstance()) return;
  NetworkCallbacks* cb = NetworkCallbacks::Instance();
  cb->JoinedRoom.RemoveOwner(this);
  cb->CreateRoomFailed.RemoveOwner(this);
  cb->JoinRoomFailed.RemoveOwner(this);
  cb->LeftRoom.RemoveOwner(this);
  cb->ConnectionFail.RemoveOwner(this);
  cb->InitMessageFailed.RemoveOwner(this);
}

}  // namespace orvane::network
