/*
 * Registers with the world's room client and passes its notifications on through the public
 * events. OnCreate finds the client and joins its listeners, OnDestroy leaves them, and in between
 * each handler makes a single Relay call. Handler and event names do not always match:
 * OnPlayerEntered raises PlayerConnected, for example.
 */
#include "orvane/network/connection/NetworkCallbacks.hpp"

#include "log/Log.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkCallbacks);

namespace {
// An event without subscribers is skipped and nothing is stored, so a listener added later does
// not learn of earlier notifications.
template <class... Args, class... Given>
void Relay(engine::Callbacks<Args...>& event, Given&&... args) {
  if (!event.Empty()) event.Invoke(std::forward<Given>(args)...);
}
}  // namespace

void NetworkCallbacks::OnCreate() {
  // Scene loads would otherwise destroy this object and end the relay for listeners in the next
  // scene.
  GetObject().KeepAcrossSceneLoads();
  client_ = rooms::RoomClient::Find();
  if (!client_) {
    logging::Error("network", "NetworkCallbacks: this world runs no room client; no notification will come");
    return;
  }
  // Guards against a second registration, which could deliver each notification twice.
  if (!client_->HasListener(this)) client_->AddListener(this);
}

// The client is looked up again in this object's own world and compared by address; client_ is
// dereferenced only if it is still the one registered with.
void NetworkCallbacks::OnDestroy() {
  // The client may have gone first when a world is torn down.
  if (client_ && rooms::RoomClient::Find(GetWorld()) == client_) client_->RemoveListener(this);
  client_ = nullptr;
}

void NetworkCallbacks::OnConnectedToService() { Relay(ConnectedToService); }
void NetworkCallbacks::OnConnectedToMaster() { Relay(ConnectedToMaster); }
void NetworkCallbacks::OnFailedToConnectToService(rooms::DisconnectCause cause) {
  Relay(FailedToConnectToService, cause);
}
void NetworkCallbacks::OnConnectionFail(rooms::DisconnectCause cause) { Relay(ConnectionFail, cause); }
void NetworkCallbacks::OnDisconnectedFromService() { Relay(DisconnectedFromService); }
void NetworkCallbacks::OnMaxCcuReached() { Relay(MaxCcuReached); }
void NetworkCallbacks::OnJoinedLobby() { Relay(JoinedLobby); }
void NetworkCallbacks::OnLeftLobby() { Relay(LeftLobby); }
void NetworkCallbacks::OnRoomListUpdate() { Relay(ReceivedRoomListUpdate); }
void NetworkCallbacks::OnCreatedRoom() { Relay(CreatedRoom); }
void NetworkCallbacks::OnCreateRoomFailed(std::int16_t code, const std::string& message) {
  // The failure is a temporary that ends with this statement, so a listener must copy whatever it
  // wants to keep. The same holds for the two join failures below.
  Relay(CreateRoomFailed, RoomOperationFailure{code, message});
}
void NetworkCallbacks::OnJoinedRoom() { Relay(JoinedRoom); }
void NetworkCallbacks::OnJoinRoomFailed(std::int16_t code, const std::string& message) {
  Relay(JoinRoomFailed, RoomOperationFailure{code, message});
}
void NetworkCallbacks::OnRandomJoinFailed(std::int16_t code, const std::string& message) {
  Relay(RandomJoinFailed, RoomOperationFailure{code, message});
}
void NetworkCallbacks::OnLeftRoom() { Relay(LeftRoom); }
void NetworkCallbacks::OnPlayerEntered(const rooms::Player& player) { Relay(PlayerConnected, player); }
void NetworkCallbacks::OnPlayerLeft(const rooms::Player& player) { Relay(PlayerDisconnected, player); }
void NetworkCallbacks::OnMasterClientSwitched(const rooms::Player& newMaster) {
  Relay(MasterClientSwitched, newMaster);
}
void NetworkCallbacks::OnRoomPropertiesChanged(const rooms::PropertyTable& changed) {
  Relay(RoomPropertiesChanged, changed);
}
void NetworkCallbacks::OnPlayerPropertiesChanged(const rooms::Player& player,
                                                 const rooms::PropertyTable& changed) {
  Relay(PlayerPropertiesChanged, player, changed);
}
void NetworkCallbacks::OnOwnershipRequest(rooms::NetworkView& view, const rooms::Player& requester) {
  Relay(OwnershipRequest, view, requester);
}

}  // namespace orvane::network
