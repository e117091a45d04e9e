#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "rooms/AddressShares.hpp"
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
  // address. With `shares`, an address's connections to every transport
  // that holds them count together. Check Ok().
  explicit EnetServerTransport(std::uint16_t port, std::size_t maxUsers = 4000,
                               const std::string& bindHost = "",
                               std::size_t maxPerAddress = kDefaultPerAddress,
                               std::shared_ptr<AddressShares> shares = nullptr);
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
  std::uint32_t AddressOf(PeerId peer) const override;
  // Waits up to `milliseconds` for traffic; for a server loop that sleeps.
  void Wait(std::uint32_t milliseconds);
  // Ends a server loop's turn that began at `turnStart`. Busy, the turn
  // lasts `milliseconds` whatever arrives, so that the next Update takes in
  // all that came meanwhile at once: ENet and the server's batches walk
  // every peer once an Update, and an Update per datagram would cost peers
  // times datagrams. Idle, it sleeps on the socket until traffic comes.
  void EndTurn(std::chrono::steady_clock::time_point turnStart, std::uint32_t milliseconds, bool busy);

 private:
  // Sees every datagram before ENet: counts the connects ENet will turn away.
  static int CountRefusedConnect(_ENetHost* host, _ENetEvent* event);
  // ENet walks its whole array of connection slots on every service and
  // flush, used or not, so a host made for thousands would spend most of a
  // turn on empty slots however few are connected (and a server of several
  // hosts that many times over). The slots ENet is shown are kept to a
  // window over the used ones at the front (ENet fills the first free slot):
  // it grows the moment a connect finds no free slot in it, and shrinks
  // once its upper part has long been empty.
  void GrowWindow();
  void ShrinkWindow();
  // The server forgets a peer: its address's share is given back.
  void Forget(std::unordered_map<PeerId, _ENetPeer*>::iterator it);

  _ENetHost* host_ = nullptr;
  std::uint16_t port_ = 0;
  std::unordered_map<PeerId, _ENetPeer*> peers_;
  PeerId nextId_ = 1;
  double lastCapped_ = -1;  // when resend time-outs were last capped
  std::chrono::steady_clock::time_point start_;
  bool waitingEvent_ = false;
  Refusals refused_;
  std::shared_ptr<AddressShares> shares_;
  std::size_t allocatedSlots_ = 0;  // what the host was made with; host_->peerCount is the window
  double lastShrink_ = 0;
};

}  // namespace rooms
