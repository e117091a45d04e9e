/*
 * Carries one client connection over an ENet host with a single peer. The constructor only starts
 * the connect; its outcome, even an early failure, reaches the caller through Poll. Send queues
 * messages once Poll has seen the connection, and Flush or the next Poll puts them on the wire.
 */
#include "rooms/EnetClientTransport.hpp"

#include <charconv>

#include "log/Log.hpp"
#include "rooms/EnetLibrary.hpp"
#include "rooms/Protocol.hpp"

namespace rooms {
namespace {
constexpr const char* kTransportTag = "rooms";
}  // namespace

EnetClientTransport::EnetClientTransport(const std::string& host, std::uint16_t port,
                                         const std::string& bindHost) {
  if (!enetlib::Acquire()) {
    failed_ = true;
    return;
  }
  // From here on an early return leaves the library reference to the destructor, which also
  // destroys a host that never got a peer.
  acquired_ = true;
  ENetAddress local{};
  if (!bindHost.empty()) {
    if (enet_address_set_host(&local, bindHost.c_str()) != 0) {
      logging::Error(kTransportTag, "cannot resolve the local address {}", bindHost);
      failed_ = true;
      return;
    }
    local.port = ENET_PORT_ANY;
  }
  // One peer and two channels, 0 for reliable and 1 for unreliable messages; the zeros leave
  // bandwidth unlimited.
  host_ = enet_host_create(bindHost.empty() ? nullptr : &local, 1, 2, 0, 0);
  if (!host_ && !bindHost.empty()) logging::Error(kTransportTag, "cannot bind a client to {}", bindHost);
  ENetAddress address{};
  if (!host_ || enet_address_set_host(&address, host.c_str()) != 0) {
    failed_ = true;
    return;
  }
  host_->maximumPacketSize = protocol::kMaxWirePacket;
  address.port = port;
  peer_ = enet_host_connect(host_, &address, 2, 0);
  if (!peer_) {
    failed_ = true;
    return;
  }
  // A server that is not there is given up after about two seconds.
  enet_peer_timeout(peer_, 8, 2000, 5000);
}

EnetClientTransport::~EnetClientTransport() {
  if (host_) {
    if (peer_ && connected_) enet_peer_disconnect_now(peer_, 0);
    enet_host_flush(host_);
    enet_host_destroy(host_);
  }
  if (acquired_) enetlib::Release();
}

bool EnetClientTransport::Poll(TransportEvent& out) {
  // A failure outside ENet's events is told once as a disconnect, then Poll returns false for
  // good. A disconnect ENet reported has set reported_ already, so it is not told twice.
  if (failed_ || !host_) {
    if (reported_) return false;
    reported_ = true;
    out = TransportEvent{};
    out.type = TransportEvent::Type::Disconnected;
    out.timedOut = true;
    return true;
  }
  ENetEvent ev;
  // A timeout of 0 never blocks. Each call hands out at most one event, so the caller polls until
  // false.
  while (enet_host_service(host_, &ev, 0) > 0) {
    switch (ev.type) {
      case ENET_EVENT_TYPE_CONNECT:
        connected_ = true;
        enet_peer_throttle_configure(peer_, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
        // Once connected, the usual (longer) time-out applies.
        enet_peer_timeout(peer_, 0, 5000, 15000);
        out = TransportEvent{};
        out.type = TransportEvent::Type::Connected;
        return true;
      case ENET_EVENT_TYPE_RECEIVE:
        // Only some fields are set, without a fresh TransportEvent, so a run of messages can reuse
        // the storage of data.
        out.type = TransportEvent::Type::Received;
        out.timedOut = false;
        out.channel = ev.channelID == 0 ? Channel::Reliable : Channel::Unreliable;
        out.data.assign(ev.packet->data, ev.packet->data + ev.packet->dataLength);
        enet_packet_destroy(ev.packet);
        return true;
      case ENET_EVENT_TYPE_DISCONNECT:
        connected_ = false;
        failed_ = true;
        reported_ = true;
        out = TransportEvent{};
        out.type = TransportEvent::Type::Disconnected;
        out.timedOut = ev.data != enetlib::kGoodbye;
        return true;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
  return false;
}

void EnetClientTransport::Send(Channel channel, const std::uint8_t* data, std::size_t size) {
  if (!connected_ || !peer_) return;
  ENetPacket* p = enetlib::MakePacket(channel, data, size);
  // ENet owns the packet once it is queued; when queuing fails it is still ours to free.
  if (enet_peer_send(peer_, channel == Channel::Reliable ? 0 : 1, p) != 0) enet_packet_destroy(p);
}

void EnetClientTransport::Flush() {
  if (!host_) return;
  // The peer lives in the host's memory, so the pointer stays valid after a disconnect, and the
  // cap skips a disconnected peer.
  if (peer_) enetlib::CapResendTimeouts(peer_);
  enet_host_flush(host_);
}

void EnetClientTransport::Disconnect() {
  if (!peer_ || failed_) return;
  if (connected_) {
    // ENet clears the peer's queues here, so messages not yet flushed are lost.
    enet_peer_disconnect(peer_, enetlib::kGoodbye);
    enet_host_flush(host_);
  } else {
    // A reset tells the server nothing and raises no event; failed_ makes the next Poll report the
    // end.
    enet_peer_reset(peer_);
    failed_ = true;
  }
}

ClientConnector EnetClientTransport::Connector(const std::string& bindHost) {
  return [bindHost](const std::string& address) -> std::unique_ptr<ClientTransport> {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos) return nullptr;
    unsigned port = 0;
    const char* begin = address.data() + colon + 1;
    const char* end = address.data() + address.size();
    const auto res = std::from_chars(begin, end, port);
    if (res.ec != std::errc() || res.ptr != end || port == 0 || port > 65535) return nullptr;
    return std::make_unique<EnetClientTransport>(address.substr(0, colon), static_cast<std::uint16_t>(port),
                                                 bindHost);
  };
}

}  // namespace rooms
