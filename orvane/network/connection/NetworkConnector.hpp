#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "orvane/network/connection/RequestWatchdog.hpp"
#include "rooms/DisconnectCause.hpp"

namespace orvane::network {

// Keeps the world's room client connected: applies the network settings,
// connects to a chosen region or to the best one, cuts a connect request the
// service never answers, and reconnects by itself after any loss. Reached
// through NetworkFacade.
class NetworkConnector : public engine::Component {
 public:
  static constexpr double kRequestTimeout = 45.0;      // seconds of real time
  static constexpr float kRetryReconnectDelay = 2.0f;  // after an attempt that failed

  // Keeps the region for every later connect (empty: the best region).
  void Connect(std::string_view region);
  void Connect();
  void Disconnect();
  // Target of the timed invocation "Reconnect".
  void Reconnect();

  bool ReconnectScheduled() const { return reconnectScheduled_; }
  const std::string& Region() const { return region_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void StartConnecting();
  void ScheduleReconnect();
  double Now() const;
  void OnConnectedToService();
  void OnJoinedLobby();
  void OnDisconnectedFromService();
  void OnFailedToConnectToService(rooms::DisconnectCause cause);
  void OnConnectionFail(rooms::DisconnectCause cause);

  bool autoReconnect_ = true;
  bool reconnectScheduled_ = false;
  bool wasConnected_ = true;  // the last connection reached the master server: reconnect at once
  RequestWatchdog request_;
  std::string region_;
};

}  // namespace orvane::network
