#include "rooms/DatagramBatch.hpp"

#include <enet/enet.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace rooms {
namespace {

// The batch that holds each socket, by descriptor; a socket past the table
// is never held.
constexpr std::size_t kSockets = 4096;
std::array<std::atomic<DatagramBatch*>, kSockets> gHolders{};
std::atomic<bool> gInPlace{false};

DatagramBatch* HolderOf(ENetSocket socket) {
  if (socket < 0 || static_cast<std::size_t>(socket) >= kSockets) return nullptr;
  return gHolders[static_cast<std::size_t>(socket)].load(std::memory_order_acquire);
}

// ENet's header: the peer word (its flags, session and peer id), then the
// send time when the datagram carries reliable commands.
constexpr std::uint16_t kSentTime = ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
constexpr std::uint16_t kCompressed = ENET_PROTOCOL_HEADER_FLAG_COMPRESSED;
constexpr std::size_t kShortHeader = sizeof(enet_uint16);
std::uint16_t PeerWord(const std::uint8_t* data) {
  enet_uint16 word;
  std::memcpy(&word, data, sizeof word);
  return ENET_NET_TO_HOST_16(word);
}
std::size_t HeaderSize(std::uint16_t word) {
  return (word & kSentTime) ? sizeof(ENetProtocolHeader) : kShortHeader;
}

static_assert(sizeof(ENetBuffer) == sizeof(iovec) &&
              offsetof(ENetBuffer, data) == offsetof(iovec, iov_base) &&
              offsetof(ENetBuffer, dataLength) == offsetof(iovec, iov_len));

// A datagram as ENet itself sends one: nothing waits for the socket.
int SendNow(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers, std::size_t count) {
  msghdr header{};
  sockaddr_in to{};
  if (address) {
    to.sin_family = AF_INET;
    to.sin_port = ENET_HOST_TO_NET_16(address->port);
    to.sin_addr.s_addr = address->host;
    header.msg_name = &to;
    header.msg_namelen = sizeof to;
  }
  header.msg_iov = reinterpret_cast<iovec*>(const_cast<ENetBuffer*>(buffers));
  header.msg_iovlen = count;
  const ssize_t sent = sendmsg(socket, &header, MSG_NOSIGNAL);
  if (sent < 0) return errno == EWOULDBLOCK ? 0 : -1;
  return static_cast<int>(sent);
}

// A read as ENet itself makes one.
int ReadNow(ENetSocket socket, ENetAddress* address, iovec* parts, std::size_t count) {
  msghdr header{};
  sockaddr_in from{};
  if (address) {
    header.msg_name = &from;
    header.msg_namelen = sizeof from;
  }
  header.msg_iov = parts;
  header.msg_iovlen = count;
  const ssize_t read = recvmsg(socket, &header, MSG_NOSIGNAL);
  if (read < 0) return errno == EWOULDBLOCK ? 0 : -1;
  if (header.msg_flags & MSG_TRUNC) return -1;
  if (address) {
    address->host = from.sin_addr.s_addr;
    address->port = ENET_NET_TO_HOST_16(from.sin_port);
  }
  return static_cast<int>(read);
}

}  // namespace

// Datagrams one read takes from the socket, each up to the largest ENet reads.
constexpr std::size_t kReadAtOnce = 32;
constexpr std::size_t kLargestRead = ENET_PROTOCOL_MAXIMUM_MTU;

DatagramBatch::DatagramBatch(ENetHost* host) : host_(host), socket_(host ? host->socket : -1) {
  inBytes_.resize(kReadAtOnce * kLargestRead);
  inFrom_.resize(kReadAtOnce);
  inParts_.resize(kReadAtOnce);
  inMessages_.resize(kReadAtOnce);
  if (socket_ >= 0 && static_cast<std::size_t>(socket_) < kSockets)
    gHolders[static_cast<std::size_t>(socket_)].store(this, std::memory_order_release);
}

DatagramBatch::~DatagramBatch() {
  Send();
  if (socket_ >= 0 && static_cast<std::size_t>(socket_) < kSockets)
    gHolders[static_cast<std::size_t>(socket_)].store(nullptr, std::memory_order_release);
}

bool DatagramBatch::InPlace() { return gInPlace.load(std::memory_order_relaxed); }

int DatagramBatch::Read(std::uint32_t& fromHost, std::uint16_t& fromPort, const iovec* into,
                        std::size_t count) {
  for (;;) {
    if (nextIn_ == readIn_) {
      // A read that took less than it could emptied the socket: ENet's
      // read after the last datagram, which only learns that, needs no
      // system call. The next service reads afresh.
      if (drained_) {
        drained_ = false;
        return 0;
      }
      for (std::size_t i = 0; i < kReadAtOnce; ++i) {
        inParts_[i] = iovec{inBytes_.data() + i * kLargestRead, kLargestRead};
        mmsghdr& m = inMessages_[i];
        m = mmsghdr{};
        m.msg_hdr.msg_name = &inFrom_[i];
        m.msg_hdr.msg_namelen = sizeof inFrom_[i];
        m.msg_hdr.msg_iov = &inParts_[i];
        m.msg_hdr.msg_iovlen = 1;
      }
      nextIn_ = readIn_ = 0;
      const int n = recvmmsg(socket_, inMessages_.data(), kReadAtOnce, MSG_DONTWAIT, nullptr);
      if (n < 0) return errno == EWOULDBLOCK || errno == EAGAIN || errno == EINTR ? 0 : -1;
      if (n == 0) return 0;
      readIn_ = static_cast<std::size_t>(n);
      drained_ = readIn_ < kReadAtOnce;
    }
    const mmsghdr& m = inMessages_[nextIn_];
    const auto* data = static_cast<const std::uint8_t*>(inParts_[nextIn_].iov_base);
    const sockaddr_in& from = inFrom_[nextIn_];
    ++nextIn_;
    std::size_t room = 0;
    for (std::size_t i = 0; i < count; ++i) room += into[i].iov_len;
    if ((m.msg_hdr.msg_flags & MSG_TRUNC) || m.msg_len > room) continue;
    std::size_t done = 0;
    for (std::size_t i = 0; i < count && done < m.msg_len; ++i) {
      const std::size_t n = std::min<std::size_t>(into[i].iov_len, m.msg_len - done);
      std::memcpy(into[i].iov_base, data + done, n);
      done += n;
    }
    fromHost = from.sin_addr.s_addr;
    fromPort = ENET_NET_TO_HOST_16(from.sin_port);
    return static_cast<int>(m.msg_len);
  }
}

bool DatagramBatch::Take(std::uint32_t toHost, std::uint16_t toPort, const iovec* parts, std::size_t count) {
  if (!holding_) return false;
  const std::size_t offset = bytes_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto* p = static_cast<const std::uint8_t*>(parts[i].iov_base);
    bytes_.insert(bytes_.end(), p, p + parts[i].iov_len);
  }
  held_.push_back(Held{toHost, toPort, static_cast<std::uint32_t>(offset),
                       static_cast<std::uint32_t>(bytes_.size() - offset)});
  return true;
}

bool DatagramBatch::Join(Held& first, Held& later) {
  // Checksums and compression cover a datagram whole; this host uses
  // neither, but a join must never break them.
  if (host_->checksum || host_->compressor.context) return false;
  if (first.size < kShortHeader || later.size < kShortHeader) return false;
  const std::uint16_t a = PeerWord(bytes_.data() + first.offset);
  const std::uint16_t b = PeerWord(bytes_.data() + later.offset);
  // One peer (id and session), neither compressed, and at most one send
  // time: a receiver acknowledges every reliable command of a datagram with
  // its header's time, and stops reading a datagram whose reliable command
  // comes without one.
  if ((a | b) & kCompressed) return false;
  if ((a & ~kSentTime) != (b & ~kSentTime)) return false;
  if ((a & kSentTime) && (b & kSentTime)) return false;
  const std::size_t headA = HeaderSize(a), headB = HeaderSize(b);
  if (first.size < headA || later.size < headB) return false;
  const Held& timed = (a & kSentTime) ? first : later;
  const std::size_t head = HeaderSize(PeerWord(bytes_.data() + timed.offset));
  const std::size_t size = head + (first.size - headA) + (later.size - headB);
  // The host's MTU is what its peers agree on unless they ask for less (our
  // clients never do); any ENet host reads datagrams far larger.
  if (size > host_->mtu) return false;
  // Written past the held bytes (offsets, not pointers, survive the growth):
  // the header with the send time, the first's commands, then the later's.
  const std::size_t at = bytes_.size();
  bytes_.resize(at + size);
  std::uint8_t* out = bytes_.data() + at;
  std::memcpy(out, bytes_.data() + timed.offset, head);
  std::memcpy(out + head, bytes_.data() + first.offset + headA, first.size - headA);
  std::memcpy(out + head + (first.size - headA), bytes_.data() + later.offset + headB, later.size - headB);
  later.offset = static_cast<std::uint32_t>(at);
  later.size = static_cast<std::uint32_t>(size);
  first.size = 0;
  return true;
}

void DatagramBatch::Send() {
  holding_ = false;
  if (held_.empty()) return;
  // Each datagram in turn joins the next one held for the same address, so
  // that a peer's commands keep their order.
  order_.resize(held_.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](std::uint32_t x, std::uint32_t y) {
    const Held& p = held_[x];
    const Held& q = held_[y];
    if (p.host != q.host) return p.host < q.host;
    if (p.port != q.port) return p.port < q.port;
    return x < y;
  });
  for (std::size_t k = 0; k + 1 < order_.size(); ++k) {
    Held& first = held_[order_[k]];
    Held& later = held_[order_[k + 1]];
    if (first.host == later.host && first.port == later.port && Join(first, later)) ++counts_.joined;
  }
  to_.resize(held_.size());
  parts_.resize(held_.size());
  messages_.resize(held_.size());
  std::size_t count = 0;
  for (const Held& h : held_) {
    if (h.size == 0) continue;
    sockaddr_in& address = to_[count];
    address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_port = ENET_HOST_TO_NET_16(h.port);
    address.sin_addr.s_addr = h.host;
    parts_[count] = iovec{bytes_.data() + h.offset, h.size};
    mmsghdr& m = messages_[count];
    m = mmsghdr{};
    m.msg_hdr.msg_name = &address;
    m.msg_hdr.msg_namelen = sizeof address;
    m.msg_hdr.msg_iov = &parts_[count];
    m.msg_hdr.msg_iovlen = 1;
    ++count;
  }
  // A datagram the kernel will not take now is lost, as ENet counts one
  // that would block: the reliable ones are sent again.
  constexpr std::size_t kPerCall = 1024;
  for (std::size_t i = 0; i < count;) {
    const auto n = static_cast<unsigned>(std::min(kPerCall, count - i));
    const int sent = sendmmsg(socket_, messages_.data() + i, n, MSG_NOSIGNAL);
    ++counts_.calls;
    if (sent > 0) {
      counts_.datagrams += static_cast<std::uint64_t>(sent);
      i += static_cast<std::size_t>(sent);
    } else if (errno != EINTR) {
      ++i;
    }
  }
  held_.clear();
  bytes_.clear();
}

}  // namespace rooms

// ENet's own send, in its place for the whole process: a datagram for a
// socket that a batch holds waits in it, any other goes out at once.
extern "C" int enet_socket_send(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers,
                                size_t bufferCount) {
  // Written once: a store on every send would make every host thread take
  // this cache line from the others.
  if (!rooms::gInPlace.load(std::memory_order_relaxed))
    rooms::gInPlace.store(true, std::memory_order_relaxed);
  // ENet's buffer is laid out as an iovec on this platform.
  const auto* parts = reinterpret_cast<const iovec*>(buffers);
  if (rooms::DatagramBatch* batch = rooms::HolderOf(socket);
      batch && address && batch->Take(address->host, address->port, parts, bufferCount)) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < bufferCount; ++i) total += parts[i].iov_len;
    return static_cast<int>(total);
  }
  return rooms::SendNow(socket, address, buffers, bufferCount);
}

// ENet's own read, in its place for the whole process: a socket with a
// batch is read through it, any other as ENet would.
extern "C" int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers,
                                   size_t bufferCount) {
  auto* parts = reinterpret_cast<iovec*>(buffers);
  if (rooms::DatagramBatch* batch = rooms::HolderOf(socket)) {
    std::uint32_t host = 0;
    std::uint16_t port = 0;
    const int read = batch->Read(host, port, parts, bufferCount);
    if (read > 0 && address) {
      address->host = host;
      address->port = port;
    }
    return read;
  }
  return rooms::ReadNow(socket, address, parts, bufferCount);
}
