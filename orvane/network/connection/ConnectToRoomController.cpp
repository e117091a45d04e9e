/*
 * Carries one attempt to enter a room from request to outcome, driven by network events.
 * TryJoinRandomRoom and TryRejoin note the kind of attempt in isRejoin_ and share
 * StartRoomConnection, which sends the request, waits for the connection or reports failure.
 * Answers arrive later through the handlers OnEnable subscribes, so the component has to stay
 * enabled for an attempt to finish. A joined room leads to the gameplay scene, a failed random
 * join to a new room, and other failed requests to a popup, with a retry offered for some rejoins.
 */
#include "orvane/network/connection/ConnectToRoomController.hpp"

#include "engine/core/Ref.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkFacade.hpp"
#include "orvane/network/connection/RoomFlowSeams.hpp"
#include "orvane/network/connection/RoomMatchProperties.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(ConnectToRoomController);

namespace {
constexpr const char* kTag = "network";

// A missing provider is logged and gives null; callers then skip their display step and the room
// flow goes on without it.
INetworkErrorPopups* Popups() {
  INetworkErrorPopups* popups = common::Seam<INetworkErrorPopups>::Current();
  if (!popups) logging::Error(kTag, "ConnectToRoomController: no popups to show the room flow's state");
  return popups;
}
void HideLoading() {
  if (INetworkErrorPopups* p = Popups()) p->HideSimpleLoading();
}
void ShowInfo(RoomErrorKind kind) {
  if (INetworkErrorPopups* p = Popups()) p->ShowNetworkErrorInfoPopup(kind, std::nullopt, nullptr, nullptr);
}
// Without a popup provider onConfirm is dropped, so no retry is offered.
void ShowQuery(RoomErrorKind kind, INetworkErrorPopups::Action onConfirm) {
  if (INetworkErrorPopups* p = Popups())
    p->ShowNetworkErrorQueryPopup(kind, std::nullopt, std::move(onConfirm), nullptr, nullptr);
}
}  // namespace

void ConnectToRoomController::TryJoinRandomRoom() {
  isRejoin_ = false;
  StartRoomConnection();
}

void ConnectToRoomController::TryRejoin() {
  isRejoin_ = true;
  StartRoomConnection();
}

// Relies on isRejoin_ being set already: it selects both the request and the kind of error popup.
void ConnectToRoomController::StartRoomConnection() {
  if (INetworkErrorPopups* p = Popups()) {
    p->HideAllPopups(true, true);
    p->ShowSimpleLoading();
  }
  // Lowered for each attempt, so RoomDoesNotExistOccured speaks of the latest one.
  roomDoesNotExistOccured_ = false;
  rooms::RoomClient* client = rooms::RoomClient::Find();
  // Having no client counts as disconnected and ends in the error path below.
  const rooms::ConnectionState state = client ? client->State() : rooms::ConnectionState::Disconnected;
  if (state == rooms::ConnectionState::ConnectedAndReady) {
    logging::Info(kTag, "Connecting to a room");
    JoinOrRejoin();
    return;
  }
  if (state == rooms::ConnectionState::Connecting || state == rooms::ConnectionState::Connected ||
      state == rooms::ConnectionState::Initialising) {
    logging::Info(kTag, "Still connecting to the master server or lobby; the room follows");
    // OnConnectedToService or OnFailedToConnectToService ends the wait. isRejoin_ is read only
    // then, so if the player asks again meanwhile, the later request decides what is sent.
    waitingForConnection_ = true;
    return;
  }
  logging::Warn(kTag, "Cannot join or rejoin a room while disconnected");
  // No request was sent, so no answer will come to take the indicator down.
  HideLoading();
  if (!isRejoin_) {
    ShowInfo(RoomErrorKind::ConnectionFailed);
    return;
  }
  // The action runs when the player confirms, and this component may be gone by then; hence the
  // Ref, looked up again before use.
  ShowQuery(RoomErrorKind::ConnectionFailed, [self = engine::Ref<ConnectToRoomController>(this)] {
    if (INetworkErrorPopups* p = Popups()) p->ShowSimpleLoading();
    if (ConnectToRoomController* c = self.Get()) c->TryRejoin();
  });
}

void ConnectToRoomController::ShowConnectionFailed() {
  if (!isRejoin_) {
    ShowInfo(RoomErrorKind::ConnectionFailed);
    return;
  }
  ShowQuery(RoomErrorKind::ConnectionFailed, [self = engine::Ref<ConnectToRoomController>(this)] {
    if (ConnectToRoomController* c = self.Get()) c->TryRejoin();
  });
}

void ConnectToRoomController::JoinOrRejoin() {
  if (isRejoin_)
    NetworkFacade::RejoinRoom();
  else
    NetworkFacade::JoinRandomRoom(RoomMatchProperties::BuildJoinFilter());
}

void ConnectToRoomController::CreateNewRoom() {
  // Kept in a local because the properties and the lobby keys both come from this one table.
  const RoomPropertyTable t = RoomMatchProperties::BuildNewRoomProperties();
  NetworkFacade::CreateRoom(t.Table(), t.GetLobbyKeys());
}

// Subscribed to ConnectedToMaster, not to the ConnectedToService event. Without a waiting attempt
// it does nothing, so merely connecting never joins a room.
void ConnectToRoomController::OnConnectedToService() {
  if (waitingForConnection_) {
    // Cleared first: the join may itself bring another notification.
    waitingForConnection_ = false;
    JoinOrRejoin();
  }
}

void ConnectToRoomController::OnFailedToConnectToService(rooms::DisconnectCause) {
  HideLoading();
  // No attempt was waiting, so the indicator goes but no popup appears.
  if (!waitingForConnection_) return;
  // Cleared so that a later connection does not join a room for an attempt already reported as
  // failed.
  waitingForConnection_ = false;
  ShowConnectionFailed();
}

void ConnectToRoomController::OnJoinedRoom() {
  HideLoading();
  // Nothing of the room is processed before the gameplay scene listens.
  NetworkFacade::SetMessageQueueRunning(false);
  if (IGameplaySceneLoader* loader = common::Seam<IGameplaySceneLoader>::Current())
    loader->LoadGameplayScene();
  else
    logging::Error(kTag, "ConnectToRoomController: nothing loads the gameplay scene");
}

// The failure code is not examined: whatever stopped the random join, a room is created next, with
// the loading indicator left up.
void ConnectToRoomController::OnRandomJoinFailed(const RoomOperationFailure&) { CreateNewRoom(); }

void ConnectToRoomController::OnCreateRoomFailed(const RoomOperationFailure&) {
  HideLoading();
  ShowInfo(RoomErrorKind::RoomCreationError);
}

void ConnectToRoomController::OnJoinRoomFailed(const RoomOperationFailure& failure) {
  HideLoading();
  if (!isRejoin_) {
    ShowInfo(RoomErrorKind::ConnectionFailed);
    return;
  }
  // A failure raised without a code (offline) is an unknown error.
  const std::int16_t code = failure.code.value_or(0);
  // The test on failure.code keeps a missing code out of both special cases. A rejoin failing with
  // 32765 offers a retry, since a place may open; 32758 offers none, as the room is gone; anything
  // else takes the general retry popup.
  if (failure.code && code == kGameFull) {
    logging::Info(kTag, "OnJoinRoomFailed: cause: {}", "GameFull");
    ShowQuery(RoomErrorKind::RoomFull, [self = engine::Ref<ConnectToRoomController>(this)] {
      if (ConnectToRoomController* c = self.Get()) c->TryRejoin();
    });
    return;
  }
  if (failure.code && code == kGameDoesNotExist) {
    logging::Info(kTag, "OnJoinRoomFailed: cause: {}", "GameDoesNotExit");
    roomDoesNotExistOccured_ = true;
    ShowInfo(RoomErrorKind::RoomDoesNotExist);
    return;
  }
  logging::Info(kTag, "OnJoinRoomFailed: cause: {}", "OtherError");
  ShowConnectionFailed();
}

void ConnectToRoomController::OnEnable() {
  NetworkCallbacks* cb = NetworkCallbacks::Instance();
  cb->ConnectedToMaster.Add(this, &ConnectToRoomController::OnConnectedToService);
  cb->FailedToConnectToService.Add(this, &ConnectToRoomController::OnFailedToConnectToService);
  cb->JoinedRoom.Add(this, &ConnectToRoomController::OnJoinedRoom);
  cb->RandomJoinFailed.Add(this, &ConnectToRoomController::OnRandomJoinFailed);
  cb->CreateRoomFailed.Add(this, &ConnectToRoomController::OnCreateRoomFailed);
  cb->JoinRoomFailed.Add(this, &ConnectToRoomController::OnJoinRoomFailed);
}

void ConnectToRoomController::OnDisable() {
  // If the callbacks object went first, its events and these subscriptions went with it.
  if (!NetworkCallbacks::hasInstance()) return;
  NetworkCallbacks* cb = NetworkCallbacks::Instance();
  cb->ConnectedToMaster.RemoveOwner(this);
  cb->FailedToConnectToService.RemoveOwner(this);
  cb->JoinedRoom.RemoveOwner(this);
  cb->RandomJoinFailed.RemoveOwner(this);
  cb->CreateRoomFailed.RemoveOwner(this);
  cb->JoinRoomFailed.RemoveOwner(this);
}

}  // namespace orvane::network
