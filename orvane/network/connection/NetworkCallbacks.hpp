#pragma once
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/network/connection/RoomOperationFailure.hpp"
#include "rooms/ClientListener.hpp"
#include "rooms/DisconnectCause.hpp"
#include "rooms/Player.hpp"
#include "rooms/PropertyTable.hpp"
#include "rooms/Serializable.hpp"

namespace rooms {
class RoomClient;
}

namespace orvane::network {

// The one listener of the world's room client: every notification comes out
// again as an event here, so nothing else in the game listens to the client.
// It survives scene loads. Relaying costs one call per listener and
// allocates nothing.
class NetworkCallbacks : public common::SingletonBehaviour<NetworkCallbacks>, public rooms::ClientListener {
 public:
  NetworkCallbacks() = default;
  NetworkCallbacks(const NetworkCallbacks& o) : SingletonBehaviour(o) {}
  NetworkCallbacks& operator=(const NetworkCallbacks&) { return *this; }

  engine::Callbacks<> ConnectedToService;
  engine::Callbacks<> LeftRoom;
  engine::Callbacks<const rooms::Player&> MasterClientSwitched;
  engine::Callbacks<const RoomOperationFailure&> CreateRoomFailed;
  engine::Callbacks<const RoomOperationFailure&> JoinRoomFailed;
  engine::Callbacks<> CreatedRoom;
  engine::Callbacks<> JoinedLobby;
  engine::Callbacks<> LeftLobby;
  engine::Callbacks<rooms::DisconnectCause> FailedToConnectToService;
  engine::Callbacks<rooms::DisconnectCause> ConnectionFail;
  engine::Callbacks<> DisconnectedFromService;
  engine::Callbacks<const rooms::MessageInfo&> NetworkInstantiate;
  engine::Callbacks<> ReceivedRoomListUpdate;
  engine::Callbacks<> JoinedRoom;
  engine::Callbacks<const rooms::Player&> PlayerConnected;
  engine::Callbacks<const rooms::Player&> PlayerDisconnected;
  engine::Callbacks<const RoomOperationFailure&> RandomJoinFailed;
  engine::Callbacks<> ConnectedToMaster;
  engine::Callbacks<> MaxCcuReached;
  engine::Callbacks<const rooms::PropertyTable&> RoomPropertiesChanged;
  engine::Callbacks<const rooms::Player&, const rooms::PropertyTable&> PlayerPropertiesChanged;
  // The client has no friend list, custom authentication, web calls,
  // instantiation or lobby statistics: these are declared for their
  // listeners and never raised.
  engine::Callbacks<> UpdatedFriendList;
  engine::Callbacks<std::string_view> CustomAuthenticationFailed;
  engine::Callbacks<const rooms::PropertyTable&> CustomAuthenticationResponse;
  engine::Callbacks<> WebRpcResponse;
  engine::Callbacks<rooms::NetworkView&, const rooms::Player&> OwnershipRequest;
  engine::Callbacks<> LobbyStatisticsUpdate;
  // Raised by the gameplay start when the master client's initialisation
  // event did not come in time.
  engine::Callbacks<> InitMessageFailed;

  void OnCreate() override;
  void OnDestroy() override;

  // rooms::ClientListener
  void OnConnectedToService() override;
  void OnConnectedToMaster() override;
  void OnFailedToConnectToService(rooms::DisconnectCause cause) override;
  void OnConnectionFail(rooms::DisconnectCause cause) override;
  void OnDisconnectedFromService() override;
  void OnMaxCcuReached() override;
  void OnJoinedLobby() override;
  void OnLeftLobby() override;
  void OnRoomListUpdate() override;
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(std::int16_t code, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(std::int16_t code, const std::string& message) override;
  void OnRandomJoinFailed(std::int16_t code, const std::string& message) override;
  void OnLeftRoom() override;
  void OnPlayerEntered(const rooms::Player& player) override;
  void OnPlayerLeft(const rooms::Player& player) override;
  void OnMasterClientSwitched(const rooms::Player& newMaster) override;
  void OnRoomPropertiesChanged(const rooms::PropertyTable& changed) override;
  void OnPlayerPropertiesChanged(const rooms::Player& player, const rooms::PropertyTable& changed) override;
  void OnOwnershipRequest(rooms::NetworkView& view, const rooms::Player& requester) override;

 private:
  rooms::RoomClient* client_ = nullptr;  // the one it listens to; it leaves it when destroyed
};

}  // namespace orvane::network
