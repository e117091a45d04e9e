#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "rooms/Transport.hpp"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace rooms {

// UDP between processes, over ENet: channel 0 carries the reliable ordered
// traffic, channel 1 the unreliable sequenced traffic.
class EnetServerTransport final : public ServerTransport {
 public:
  // Listens on the port (0: any free port; see Port()) with connections
  // for `maxUsers` (ConnectionSlots), at most `maxPerAddress` from one
  // address. Check Ok().
  explicit EnetServerTransport(std::uint16_t port, std::size_t maxUsers = 4000,
                               const std::string& bindHost = "",
                               std::size_t maxPerAddress = kDefaultPerAddress);
  static constexpr std::size_t kDefaultPerAddress = 64;
  ~EnetServerTransport() override;

  bool Ok() const { return host_ != nullptr; }
  std::uint16_t Port() const { return port_; }

  bool Poll(TransportEvent& out) override;
  void Send(PeerId peer, Channel channel, const std::uint8_t* data, std::size_t size) override;
  void Flush() override;
  void Disconnect(PeerId peer) override;
  double Now() const override;
  Refusals Refused() const override { return refused_; }
  // Waits up to `milliseconds` for traffic; for a server loop that sleeps.
  void Wait(std::uint32_t milliseconds);

 private:
  // Sees every datagram before ENet: counts the connects ENet will turn away.
  static int CountRefusedConnect(_ENetHost* host, _ENetEvent* event);

  _ENetHost* host_ = nullptr;
  std::uint16_t port_ = 0;
  std::unordered_map<PeerId, _ENetPeer*> peers_;
  PeerId nextId_ = 1;
  double lastCapped_ = -1;  // when resend time-outs were last capped
  std::chrono::steady_clock::time_point start_;
  bool waitingEvent_ = false;
  Refusals refused_;
};

}  // namespace rooms
