#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rooms {

// Reliable: delivered once, in order. Unreliable: may be lost; never
// delivered older than one already delivered (sequenced).
enum class Channel : std::uint8_t { Reliable = 0, Unreliable = 1 };

// Connections a server with room for `maxUsers` takes: the users, and room
// on top for handshakes, so that the user over the limit is still connected
// long enough to hear why it is turned away.
constexpr std::size_t ConnectionSlots(std::size_t maxUsers) { return maxUsers + maxUsers / 10 + 16; }

using PeerId = std::uint32_t;

struct TransportEvent {
  enum class Type : std::uint8_t { Connected, Received, Disconnected };
  Type type = Type::Received;
  PeerId peer = 0;
  Channel channel = Channel::Reliable;
  bool timedOut = false;  // Disconnected: the link went silent (or never answered)
  std::vector<std::uint8_t> data;
};

// The server's side of a transport: many peers.
class ServerTransport {
 public:
  virtual ~ServerTransport() = default;
  // The next event, false when none is waiting.
  virtual bool Poll(TransportEvent& out) = 0;
  virtual void Send(PeerId peer, Channel channel, const std::uint8_t* data, std::size_t size) = 0;
  // Pushes what Send queued onto the wire.
  virtual void Flush() {}
  // Closes a peer once what was sent to it reliably has gone out.
  virtual void Disconnect(PeerId peer) = 0;
  // The clock of this transport, in seconds.
  virtual double Now() const = 0;
  // Connection attempts turned away before the server heard of them.
  struct Refusals {
    std::uint64_t crowdedAddress = 0;  // its address already had its share of connections
    std::uint64_t noFreeSlot = 0;      // every connection slot taken
  };
  virtual Refusals Refused() const { return {}; }
  // The address a peer came from (an IPv4 address as a number), for shares
  // per address; 0 where the transport has none.
  virtual std::uint32_t AddressOf(PeerId) const { return 0; }
  // The datagrams that went over the network each way; none where the
  // transport has no network of its own.
  struct Datagrams {
    std::uint64_t in = 0;
    std::uint64_t out = 0;
  };
  virtual Datagrams Wire() const { return {}; }
};

// A client's side: one server. It starts connecting when made and reports
// Connected or Disconnected through Poll.
class ClientTransport {
 public:
  virtual ~ClientTransport() = default;
  virtual bool Poll(TransportEvent& out) = 0;
  virtual void Send(Channel channel, const std::uint8_t* data, std::size_t size) = 0;
  virtual void Flush() {}
  virtual void Disconnect() = 0;
};

// Opens a client transport to an address ("eu" in-process, "host:port" over UDP).
using ClientConnector = std::function<std::unique_ptr<ClientTransport>(const std::string& address)>;

}  // namespace rooms
