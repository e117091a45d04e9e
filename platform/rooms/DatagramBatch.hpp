#pragma once
// The datagrams one ENet host sends in a turn, held back and sent together,
// and those it reads, taken from the socket many at a time.
//
// ENet sends from inside a service: it reads the socket, then at once
// acknowledges what it read, before the server has even seen those messages;
// the replies follow at the turn's flush. A client that asked something
// thus got two datagrams (the acknowledgement, then the answer), and every
// datagram was a system call of its own through the whole loopback or
// network path. While a batch holds its socket, what ENet sends on it is
// copied here instead; at the turn's end each datagram is put in front of
// the next one to the same peer where the two fit in one (an acknowledgement
// rides with the answer), and all of them leave in as few sendmmsg calls as
// the kernel takes. Nothing waits longer than the turn that made it. ENet
// also reads one datagram per system call; the batch reads what waits with
// recvmmsg and hands it over one by one.
//
// ENet's sends and reads reach the batch through enet_socket_send and
// enet_socket_receive, which this library defines in place of ENet's own
// (the dynamic linker binds ENet's calls to the first definition): sockets
// without a batch are served at once, as ENet would. Where that binding does
// not happen, ENet uses the socket itself and the batch stays empty.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct _ENetHost;

namespace rooms {

class DatagramBatch {
 public:
  // For the host's socket, whose peers' datagrams it may join up to the
  // host's MTU.
  explicit DatagramBatch(_ENetHost* host);
  // Sends what it still holds.
  ~DatagramBatch();
  DatagramBatch(const DatagramBatch&) = delete;
  DatagramBatch& operator=(const DatagramBatch&) = delete;

  // From now on what ENet sends on the socket waits for Send.
  void Hold() { holding_ = true; }
  // Joins and sends everything held; ENet sends on its own again.
  void Send();

  struct Counts {
    std::uint64_t datagrams = 0;  // that went out through the batch
    std::uint64_t joined = 0;     // held ones that rode in another to the same peer
    std::uint64_t calls = 0;      // sendmmsg calls
  };
  const Counts& Sent() const { return counts_; }

  // Whether ENet's sends in this process have come through here.
  static bool InPlace();

  // ENet's read on the socket: the next datagram into `into`, its sender
  // into `from` (host and port as ENet keeps them); 0 when none waits, -1
  // when the socket fails. A datagram larger than `into` is dropped, as
  // ENet drops one larger than it reads.
  int Read(std::uint32_t& fromHost, std::uint16_t& fromPort, const iovec* into, std::size_t count);
  // Datagrams read from the socket that ENet has not taken yet: a host must
  // not sleep on the socket while any wait here.
  bool Unread() const { return nextIn_ < readIn_; }

  // A datagram ENet sends to the address (host and port as ENet keeps
  // them), in parts: false when the batch does not hold (the caller then
  // sends it itself).
  bool Take(std::uint32_t toHost, std::uint16_t toPort, const iovec* parts, std::size_t count);

 private:
  struct Held {
    std::uint32_t host;  // network order, as ENet keeps it
    std::uint16_t port;
    std::uint32_t offset;  // into bytes_
    std::uint32_t size;    // 0: joined into a later one
  };
  // Puts `first` in front of `later` when both are for one peer and fit in one.
  bool Join(Held& first, Held& later);

  _ENetHost* host_;
  int socket_;
  bool holding_ = false;
  std::vector<Held> held_;
  std::vector<std::uint8_t> bytes_;
  // Kept from turn to turn: the held ones by address, and what sendmmsg reads.
  std::vector<std::uint32_t> order_;
  std::vector<sockaddr_in> to_;
  std::vector<iovec> parts_;
  std::vector<mmsghdr> messages_;
  Counts counts_;
  // What the last recvmmsg read, ENet takes from nextIn_ on.
  std::vector<std::uint8_t> inBytes_;
  std::vector<sockaddr_in> inFrom_;
  std::vector<iovec> inParts_;
  std::vector<mmsghdr> inMessages_;
  std::size_t readIn_ = 0;
  std::size_t nextIn_ = 0;
  bool drained_ = false;  // that read left the socket empty
};

}  // namespace rooms
