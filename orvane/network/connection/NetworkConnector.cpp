/*
 * Drives the room client to the master server and back there after a loss. Connect and the timed
 * Reconnect both end in StartConnecting, which arms a watchdog, applies the settings and sends the
 * request. The callbacks subscribed in OnEnable report the outcome: success disarms the watchdog,
 * while a failure or a disconnection also goes through ScheduleReconnect, which lets one retry
 * wait at a time. OnFrame disconnects when a request stays unanswered. In offline mode the
 * component neither connects nor disconnects the client.
 */
#include "orvane/network/connection/NetworkConnector.hpp"

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/NetworkConfig.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkConnector);
// ScheduleReconnect invokes this method by the string "Reconnect", so a rename has to change both
// places.
ENGINE_METHOD(NetworkConnector, Reconnect);

namespace {
constexpr const char* kConnectorTag = "network";
}

double NetworkConnector::Now() const { return GetWorld().GetTime().realtimeSinceStartup; }

void NetworkConnector::Connect(std::string_view region) {
  region_ = region;
  Connect();
}

void NetworkConnector::Connect() {
  // A connected client is still disconnecting when StartConnecting looks, so
  // the connection to the new region is made by the reconnect that the
  // disconnection schedules.
  Disconnect();
  StartConnecting();
}

void NetworkConnector::Disconnect() {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client || client->OfflineMode()) return;
  logging::Info(kConnectorTag, "Disconnecting from the network service");
  client->Disconnect();
}

void NetworkConnector::Reconnect() {
  // Cleared before the attempt, so that its failure can schedule the next one; left set, it would
  // make ScheduleReconnect return early from then on.
  reconnectScheduled_ = false;
  logging::Info(kConnectorTag, "Trying to reconnect to the master server");
  StartConnecting();
}

void NetworkConnector::StartConnecting() {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client) {
    logging::Error(kConnectorTag, "NetworkConnector: this world runs no room client");
    return;
  }
  if (client->OfflineMode()) return;
  // Only a fully disconnected client gets a new request. The return comes before Arm, so an
  // attempt already under way keeps its own start time.
  if (client->State() != rooms::ConnectionState::Disconnected) {
    logging::Info(kConnectorTag, "Already connected or connecting ({}); nothing will happen",
                  rooms::ConnectionStateName(client->State()));
    return;
  }
  // Armed at 10 s and never answered, the request expires on the first frame after 55 s, as
  // kRequestTimeout is 45.
  request_.Arm(Now());
  logging::Info(kConnectorTag, "Connecting to the master server");
  const NetworkConfig& config = *NetworkConfig::Instance();
  client->SetSendRate(config.sendRate);
  client->SetSerializationRate(config.sendRate);
  client->SetUnreliableCommandsLimit(config.unreliableCommandsLimit);
  if (region_.empty())
    client->ConnectToBestRegion(config.version);
  else
    client->ConnectToRegion(region_, config.version);
}

void NetworkConnector::ScheduleReconnect() {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  // When several notifications report one loss, the flag turns away those after the first until
  // Reconnect has run.
  if (!autoReconnect_ || reconnectScheduled_ || !client || client->OfflineMode()) return;
  reconnectScheduled_ = true;
  // A loss after a working connection retries with no delay and clears wasConnected_; if that
  // retry fails, the next waits 2 s, and so on until OnConnectedToService sets the flag again. The
  // flag starts true, so the very first failure also retries without delay.
  Invoke("Reconnect", wasConnected_ ? 0.0f : kRetryReconnectDelay);
  wasConnected_ = false;
}

void NetworkConnector::OnFrame() {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (client && client->OfflineMode()) return;
  const double now = Now();
  if (!request_.Expired(now, kRequestTimeout)) return;
  logging::Warn(kConnectorTag, "The network service did not respond for a long time; disconnecting");
  // Disarmed here, so one unanswered request gives one disconnect and not
  // one every frame until a notification arrives.
  request_.Disarm(now);
  Disconnect();
}

void NetworkConnector::OnConnectedToService() {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  logging::Info(kConnectorTag, "Connected to the master server in region {}",
                client ? client->CurrentRegion() : "?");
  wasConnected_ = true;
  request_.Disarm(Now());
}

void NetworkConnector::OnJoinedLobby() {
  logging::Info(kConnectorTag, "Joined the lobby");
  request_.Disarm(Now());
}

void NetworkConnector::OnDisconnectedFromService() {
  logging::Info(kConnectorTag, "Disconnected from the network service");
  ScheduleReconnect();
  request_.Disarm(Now());
}

void NetworkConnector::OnFailedToConnectToService(rooms::DisconnectCause cause) {
  logging::Warn(kConnectorTag, "Failed to connect to the network service: {}",
                rooms::DisconnectCauseName(cause));
  ScheduleReconnect();
  request_.Disarm(Now());
}

void NetworkConnector::OnConnectionFail(rooms::DisconnectCause cause) {
  logging::Warn(kConnectorTag, "The connection to the network service failed: {}",
                rooms::DisconnectCauseName(cause));
  ScheduleReconnect();
  request_.Disarm(Now());
}

void NetworkConnector::OnEnable() {
  NetworkCallbacks* cb = NetworkCallbacks::Instance();
  cb->ConnectedToMaster.Add(this, &NetworkConnector::OnConnectedToService);
  cb->DisconnectedFromService.Add(this, &NetworkConnector::OnDisconnectedFromService);
  cb->FailedToConnectToService.Add(this, &NetworkConnector::OnFailedToConnectToService);
  cb->ConnectionFail.Add(this, &NetworkConnector::OnConnectionFail);
  cb->JoinedLobby.Add(this, &NetworkConnector::OnJoinedLobby);
}

void NetworkConnector::OnDisable() {
  // Without a callbacks object there is nothing to unsubscribe from. Each event added in OnEnable
  // needs its removal below.
  if (!NetworkCallbacks::hasInstance()) return;
  NetworkCallbacks* cb = NetworkCallbacks::Instance();
  cb->ConnectedToMaster.RemoveOwner(this);
  cb->DisconnectedFromService.RemoveOwner(this);
  cb->FailedToConnectToService.RemoveOwner(this);
  cb->ConnectionFail.RemoveOwner(this);
  cb->JoinedLobby.RemoveOwner(this);
}

void NetworkConnector::OnDestroy() {
  logging::Info(kConnectorTag, "Destroying NetworkController...");
  // Set before Disconnect, so that the notification of this disconnection cannot schedule a
  // reconnect on a component that is going away.
  autoReconnect_ = false;
  Disconnect();
}

}  // namespace orvane::network
