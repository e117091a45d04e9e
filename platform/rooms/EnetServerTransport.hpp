#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "rooms/AddressShares.hpp"
#include "rooms/DatagramBatch.hpp"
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
  Datagrams Wire() const override;
  // Waits up to `milliseconds` for traffic; for a server loop that sleeps.
  void Wait(std::uint32_t milliseconds);
  // When a server loop's next turn is due, as EndTurn plans it: at `at`,
  // or, `onSocket`, as soon as a datagram arrives (and two milliseconds
  // more, for the rest of its burst) if that is sooner.
  struct NextTurn {
    std::chrono::steady_clock::time_point at;
    bool onSocket = false;
  };
  // Ends a server loop's turn that began at `turnStart`: sends what the
  // turn made and plans the next; the server's own next timer is due in
  // `serverDue` milliseconds. While datagrams keep coming, a turn lasts at
  // least two milliseconds whatever arrives, so that the next Update takes
  // in all that came meanwhile at once: ENet walks every slot of its window
  // at each service and flush, and an Update per datagram would cost peers
  // times datagrams. Once the socket is quiet the loop sleeps on it until a
  // datagram comes or ENet or the server has something due (a resend, a
  // ping, a timer): a quiet host turns only when there is work, however
  // many hosts a process runs.
  NextTurn EndTurn(std::chrono::steady_clock::time_point turnStart, std::uint32_t serverDue);
  // The turn after a datagram woke a loop sleeping on the socket.
  static std::chrono::steady_clock::time_point GatheredBy(std::chrono::steady_clock::time_point woken);
  // What a loop sleeps on: readable when a datagram waits (-1: none).
  int SocketFd() const;
  // Datagrams already taken from the socket wait for ENet: not a time to
  // sleep on the socket.
  bool Unread() const { return batch_ && batch_->Unread(); }
  // Milliseconds until ENet next has something to do of its own accord.
  std::uint32_t EnetDue() const;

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
  // Sleeps on the socket up to `milliseconds`: whether a datagram waits.
  bool WaitForSocket(std::uint32_t milliseconds);
  // The server forgets a peer: its address's share is given back.
  void Forget(std::unordered_map<PeerId, _ENetPeer*>::iterator it);

  _ENetHost* host_ = nullptr;
  // What ENet sends from a turn's first read to its flush leaves at the
  // flush, the acknowledgements of what was read in the replies' datagrams.
  std::unique_ptr<DatagramBatch> batch_;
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
  bool serviced_ = false;            // ENet has read the socket this turn
  bool unread_ = false;              // and may have left datagrams on it
  std::uint32_t readAtTurnEnd_ = 0;  // host_->totalReceivedPackets when the last turn ended
};

}  // namespace rooms
