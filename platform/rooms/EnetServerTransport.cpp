#include "rooms/EnetServerTransport.hpp"

#include <poll.h>

#include <algorithm>
#include <cstring>

#include "log/Log.hpp"
#include "rooms/EnetLibrary.hpp"
#include "rooms/Protocol.hpp"

namespace rooms {
namespace {
constexpr const char* kTransportTag = "rooms";
constexpr std::size_t kMinWindow = 64;         // slots shown to ENet however few are used
constexpr std::size_t kReadsPerService = 256;  // ENet reads at most this many datagrams a service
constexpr std::uint32_t kLongestWait = 100;    // ms: a sleeping host still looks at its clock
// A busy host's turns are at least this far apart. Each turn walks ENet's
// whole window three or four times and sends each peer what it has so far,
// so a host with little to do per turn (one of several in a process, with
// its share of the clients) would otherwise turn as fast as its Update
// allows and spend on walks and part-empty datagrams what one host serving
// them all, turning slower, saves.
constexpr auto kShortestTurn = std::chrono::milliseconds(2);
PeerId IdOf(ENetPeer* peer) { return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data)); }
// The transport whose host this thread is servicing, for the intercept.
thread_local EnetServerTransport* tServicing = nullptr;
}  // namespace

int EnetServerTransport::CountRefusedConnect(ENetHost* host, ENetEvent*) {
  // ENet drops a connect it cannot take without a word; this applies its
  // rule (a free slot, fewer than duplicatePeers from the address, a resent
  // connect of a known peer ignored) to count what it drops.
  EnetServerTransport* self = tServicing;
  const std::size_t shortHeader = sizeof(enet_uint16);  // peer id without the sent time
  if (!self || host->receivedDataLength < shortHeader) return 0;
  const std::uint8_t* data = host->receivedData;
  const enet_uint16 word = ENET_NET_TO_HOST_16(*reinterpret_cast<const enet_uint16*>(data));
  if ((word & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) ||
      (word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)) !=
          ENET_PROTOCOL_MAXIMUM_PEER_ID)
    return 0;
  const std::size_t header =
      (word & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : shortHeader;
  if (host->receivedDataLength < header + sizeof(ENetProtocolConnect)) return 0;
  ENetProtocolConnect connect;
  std::memcpy(&connect, data + header, sizeof connect);
  if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return 0;
  // A connect that finds the window full makes it larger first, so that
  // ENet finds the slot it needs.
  while (self->host_->peerCount < self->allocatedSlots_) {
    bool full = true;
    for (ENetPeer* p = host->peers; p < host->peers + host->peerCount && full; ++p)
      full = p->state != ENET_PEER_STATE_DISCONNECTED;
    if (!full) break;
    self->GrowWindow();
  }
  bool freeSlot = false;
  std::size_t fromAddress = 0;
  for (ENetPeer* p = host->peers; p < host->peers + host->peerCount; ++p) {
    if (p->state == ENET_PEER_STATE_DISCONNECTED) {
      freeSlot = true;
    } else if (p->state != ENET_PEER_STATE_CONNECTING && p->address.host == host->receivedAddress.host) {
      if (p->address.port == host->receivedAddress.port && p->connectID == connect.connectID) return 0;
      ++fromAddress;
    }
  }
  if (!freeSlot)
    self->refused_.noFreeSlot++;
  else if (fromAddress >= host->duplicatePeers)
    self->refused_.crowdedAddress++;
  return 0;
}

EnetServerTransport::EnetServerTransport(std::uint16_t port, std::size_t maxUsers,
                                         const std::string& bindHost, std::size_t maxPerAddress,
                                         std::shared_ptr<AddressShares> shares)
    : start_(std::chrono::steady_clock::now()), shares_(std::move(shares)) {
  if (!enetlib::Acquire()) return;
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  if (!bindHost.empty() && enet_address_set_host(&address, bindHost.c_str()) != 0) {
    logging::Error(kTransportTag, "cannot resolve {}", bindHost);
    enetlib::Release();
    return;
  }
  address.port = port;
  const std::size_t slots = std::min<std::size_t>(ConnectionSlots(maxUsers), ENET_PROTOCOL_MAXIMUM_PEER_ID);
  host_ = enet_host_create(&address, slots, 2, 0, 0);
  if (!host_) {
    logging::Error(kTransportTag, "cannot listen on UDP port {}", port);
    enetlib::Release();
    return;
  }
  // Nothing of the protocol is larger; ENet would otherwise put together
  // packets of up to 32 MB for anyone who asks.
  host_->maximumPacketSize = protocol::kMaxWirePacket;
  // One address cannot take every connection.
  host_->duplicatePeers = std::max<std::size_t>(1, maxPerAddress);
  host_->intercept = &EnetServerTransport::CountRefusedConnect;
  allocatedSlots_ = host_->peerCount;
  host_->peerCount = std::min(allocatedSlots_, kMinWindow);
  // Many peers' datagrams arrive between two services; room to queue them
  // (the kernel caps this at its own maximum).
  enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
  enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, 4 << 20);
  ENetAddress bound{};
  if (enet_socket_get_address(host_->socket, &bound) == 0) port_ = bound.port;
  batch_ = std::make_unique<DatagramBatch>(host_);
}

EnetServerTransport::~EnetServerTransport() {
  if (!host_) return;
  batch_.reset();                      // what it holds goes out; the goodbyes go at once
  host_->peerCount = allocatedSlots_;  // every slot reset and freed
  for (auto& [id, peer] : peers_) {
    if (shares_) shares_->Give(peer->address.host);
    enet_peer_disconnect_now(peer, 0);
  }
  enet_host_flush(host_);
  enet_host_destroy(host_);
  enetlib::Release();
}

bool EnetServerTransport::Poll(TransportEvent& out) {
  if (!host_) return false;
  ENetEvent ev;
  tServicing = this;
  struct Done {
    ~Done() { tServicing = nullptr; }
  } done;
  // ENet acknowledges what it reads at once: held for the turn's flush.
  batch_->Hold();
  for (;;) {
    // The events ENet already holds come first. The socket is read once a
    // turn, as a service walks the whole window twice; again only when that
    // read may have stopped short: at its cap, or at a connect or
    // disconnect, which ENet hands out before reading on.
    int rc = enet_host_check_events(host_, &ev);
    while (rc == 0 && (!serviced_ || unread_)) {
      const std::uint32_t before = host_->totalReceivedPackets;
      rc = enet_host_service(host_, &ev, 0);
      serviced_ = true;
      unread_ = host_->totalReceivedPackets - before >= kReadsPerService ||
                (rc > 0 && ev.type != ENET_EVENT_TYPE_RECEIVE);
    }
    if (rc <= 0) {
      serviced_ = unread_ = false;
      return false;
    }
    switch (ev.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        // The address's share over all the server's hosts; ENet's own
        // count is of this host alone.
        if (shares_ && !shares_->Take(ev.peer->address.host)) {
          refused_.crowdedAddress++;
          enet_peer_disconnect_now(ev.peer, 0);
          continue;
        }
        const PeerId id = nextId_++;
        ev.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
        // The room layer paces its own traffic (send rates, the unreliable
        // limit); ENet's throttle would drop unreliable packets on top.
        enet_peer_throttle_configure(ev.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
        peers_[id] = ev.peer;
        out = TransportEvent{};
        out.type = TransportEvent::Type::Connected;
        out.peer = id;
        return true;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        const PeerId id = IdOf(ev.peer);
        out.type = TransportEvent::Type::Received;
        out.peer = id;
        out.timedOut = false;
        out.channel = ev.channelID == 0 ? Channel::Reliable : Channel::Unreliable;
        out.data.assign(ev.packet->data, ev.packet->data + ev.packet->dataLength);
        enet_packet_destroy(ev.packet);
        if (!peers_.count(id)) continue;  // from a peer already let go
        return true;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        const PeerId id = IdOf(ev.peer);
        ev.peer->data = nullptr;
        auto it = peers_.find(id);
        if (it == peers_.end()) continue;
        Forget(it);
        out = TransportEvent{};
        out.type = TransportEvent::Type::Disconnected;
        out.peer = id;
        out.timedOut = ev.data != enetlib::kGoodbye;
        return true;
      }
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
}

void EnetServerTransport::Send(PeerId peer, Channel channel, const std::uint8_t* data, std::size_t size) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  ENetPacket* p = enetlib::MakePacket(channel, data, size);
  if (enet_peer_send(it->second, channel == Channel::Reliable ? 0 : 1, p) != 0) enet_packet_destroy(p);
}

void EnetServerTransport::Flush() {
  if (!host_) return;
  serviced_ = unread_ = false;  // the next turn reads the socket afresh
  // Every peer's resends looked at a hundred times a second are enough.
  const double now = Now();
  if (now - lastCapped_ >= 0.01) {
    lastCapped_ = now;
    for (auto& [id, peer] : peers_) enetlib::CapResendTimeouts(peer);
  }
  if (now - lastShrink_ >= 1.0) {
    lastShrink_ = now;
    ShrinkWindow();
  }
  batch_->Hold();
  enet_host_flush(host_);
  batch_->Send();
}

void EnetServerTransport::Disconnect(PeerId peer) {
  auto it = peers_.find(peer);
  if (it == peers_.end()) return;
  enet_peer_disconnect_later(it->second, enetlib::kGoodbye);
  // The server forgets the peer now; ENet finishes the goodbye on its own.
  it->second->data = nullptr;
  Forget(it);
}

void EnetServerTransport::GrowWindow() { host_->peerCount = std::min(allocatedSlots_, host_->peerCount * 2); }

void EnetServerTransport::ShrinkWindow() {
  // Only past the last slot in use (in any state but free: a slot still
  // saying goodbye counts), and only by half at a time once three quarters
  // are free, so that a window near its use does not flap.
  std::size_t used = 0;
  for (std::size_t i = host_->peerCount; i > 0; --i)
    if (host_->peers[i - 1].state != ENET_PEER_STATE_DISCONNECTED) {
      used = i;
      break;
    }
  if (host_->peerCount > kMinWindow && used <= host_->peerCount / 4)
    host_->peerCount = std::max(kMinWindow, host_->peerCount / 2);
}

void EnetServerTransport::Forget(std::unordered_map<PeerId, ENetPeer*>::iterator it) {
  if (shares_) shares_->Give(it->second->address.host);
  peers_.erase(it);
}

ServerTransport::Datagrams EnetServerTransport::Wire() const {
  if (!host_) return {};
  // ENet counts each datagram it hands over, a joined one too.
  return {host_->totalReceivedPackets, host_->totalSentPackets - batch_->Sent().joined};
}

std::uint32_t EnetServerTransport::AddressOf(PeerId peer) const {
  auto it = peers_.find(peer);
  return it == peers_.end() ? 0 : it->second->address.host;
}

double EnetServerTransport::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

EnetServerTransport::NextTurn EnetServerTransport::EndTurn(std::chrono::steady_clock::time_point turnStart,
                                                           std::uint32_t serverDue) {
  const auto now = std::chrono::steady_clock::now();
  if (!host_) return {now + std::chrono::milliseconds(kLongestWait), false};
  batch_->Send();  // nothing waits through a sleep, flushed or not
  // A turn that read nothing (a timer's, a call's) has no batch to wait for.
  const bool readSome = host_->totalReceivedPackets != readAtTurnEnd_;
  readAtTurnEnd_ = host_->totalReceivedPackets;
  // More already waiting: the next turn takes in what comes until this one
  // has lasted its shortest. Nothing: the burst is over and the loop sleeps
  // at once, rather than waking once more only to find the socket quiet.
  if (readSome && WaitForSocket(0)) return {turnStart + kShortestTurn, false};
  const std::uint32_t due = std::min(serverDue, EnetDue());
  // Due now (a full reliable window, a timer): the turns go on, but at
  // their shortest rather than spinning.
  if (due == 0) return {turnStart + kShortestTurn, false};
  return {now + std::chrono::milliseconds(due), true};
}

std::chrono::steady_clock::time_point EnetServerTransport::GatheredBy(
    std::chrono::steady_clock::time_point woken) {
  // The first datagram after a quiet spell is mostly the first of a burst:
  // the turn takes in the shortest turn's worth of it, not that datagram alone.
  return woken + kShortestTurn;
}

int EnetServerTransport::SocketFd() const { return host_ ? static_cast<int>(host_->socket) : -1; }

void EnetServerTransport::Wait(std::uint32_t milliseconds) {
  if (!host_) return;
  batch_->Send();  // nothing waits through a sleep, flushed or not
  WaitForSocket(milliseconds);
}

bool EnetServerTransport::WaitForSocket(std::uint32_t milliseconds) {
  // Datagrams already taken from the socket are waiting work.
  if (batch_->Unread()) return true;
  // On the socket itself, without consuming an event (a short service
  // would swallow one).
  pollfd fd{host_->socket, POLLIN, 0};
  return poll(&fd, 1, static_cast<int>(std::min(milliseconds, kLongestWait))) > 0;
}

std::uint32_t EnetServerTransport::EnetDue() const {
  if (!host_) return kLongestWait;
  if (!enet_list_empty(&host_->dispatchQueue)) return 0;
  const enet_uint32 now = enet_time_get();
  std::uint32_t wait = kLongestWait;
  for (const ENetPeer* p = host_->peers; p < host_->peers + host_->peerCount; ++p) {
    if (p->state == ENET_PEER_STATE_DISCONNECTED || p->state == ENET_PEER_STATE_ZOMBIE) continue;
    // Left over by the last flush (a full reliable window): the turns go on.
    if (!enet_list_empty(&p->outgoingCommands) || !enet_list_empty(&p->acknowledgements)) return 0;
    const enet_uint32 due = enetlib::NextDue(*p);
    if (!ENET_TIME_LESS(now, due)) return 0;
    wait = std::min<std::uint32_t>(wait, ENET_TIME_DIFFERENCE(due, now));
  }
  return wait;
}

}  // namespace rooms
