#include "rooms/LoopbackNetwork.hpp"

#include <algorithm>
#include <bit>
#include <vector>

#include "rooms/Protocol.hpp"

namespace rooms {
namespace {
enum Ctl : int { kNone = 0, kConnected = 1, kDisconnect = 2 };
// Buffers hold powers of two from this up. Most packets (commands, a turn's
// sync) fit the smallest, so they never wait for a bigger buffer to come
// back from the other side; a packet a little bigger than the last finds
// room, and the buffers soon stop growing at all.
constexpr std::size_t kSmallestBuffer = 1024;
}  // namespace

struct LoopbackNetwork::Link {
  struct Packet {
    double at = 0;
    std::uint64_t order = 0;
    Channel channel = Channel::Reliable;
    std::uint32_t seq = 0;
    int control = kNone;
    std::vector<std::uint8_t> data;
  };
  struct Direction {
    // Sorted by (at, order). A vector rather than a deque: a deque that a
    // steady stream passes through allocates and frees a block every few
    // packets, where a vector keeps its room.
    std::vector<Packet> inFlight;
    std::uint32_t nextSeq = 1;
    std::uint32_t lastUnreliable = 0;
    double lastReliableAt = 0;
  };
  std::string address;
  std::string tag;
  PeerId peer = 0;
  Direction toServer;
  Direction toClient;
  bool clientClosed = false;
  bool serverClosed = false;
  bool refused = false;
};

struct LoopbackNetwork::Listener {
  std::string address;
  std::vector<std::shared_ptr<Link>> links;
  PeerId nextPeer = 1;
};

// Events waiting for Poll. Slots are reused, and a packet's buffer is
// swapped through them into the caller's event, so the buffers circulate
// between the network's pool, the links and the callers without a new one
// for every packet.
class LoopbackNetwork::EventQueue {
 public:
  bool Empty() const { return size_ == 0; }
  TransportEvent& Push() {
    const std::size_t at = head_ + size_++;
    if (at == slots_.size()) slots_.emplace_back();
    TransportEvent& e = slots_[at];
    e.type = TransportEvent::Type::Received;
    e.peer = 0;
    e.channel = Channel::Reliable;
    e.timedOut = false;
    e.data.clear();
    return e;
  }
  bool Pop(TransportEvent& out) {
    if (size_ == 0) return false;
    TransportEvent& e = slots_[head_];
    out.type = e.type;
    out.peer = e.peer;
    out.channel = e.channel;
    out.timedOut = e.timedOut;
    out.data.swap(e.data);
    ++head_;
    if (--size_ == 0) head_ = 0;
    return true;
  }

 private:
  std::vector<TransportEvent> slots_;
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

std::size_t LoopbackNetwork::SizeClass(std::size_t capacity) {
  return static_cast<std::size_t>(std::bit_width(capacity)) - 1;
}

std::vector<std::uint8_t> LoopbackNetwork::TakeBuffer(std::size_t size) {
  const std::size_t room = std::bit_ceil(std::max(size, kSmallestBuffer));
  const std::size_t wanted = SizeClass(room);
  std::vector<std::uint8_t> b;
  // The smallest spare that holds the packet: a small packet never takes
  // the room a big one will need, so once there are as many big buffers as
  // big packets in flight at once, none grows again.
  for (std::size_t k = wanted; k < spare_.size(); ++k)
    if (!spare_[k].empty()) {
      b = std::move(spare_[k].back());
      spare_[k].pop_back();
      return b;
    }
  // None holds it: the biggest smaller one grows (giving its room up), so
  // the pool keeps its number of buffers.
  for (std::size_t k = wanted; k-- > 0;)
    if (!spare_[k].empty()) {
      b = std::move(spare_[k].back());
      spare_[k].pop_back();
      break;
    }
  b.reserve(room);
  return b;
}

void LoopbackNetwork::GiveBack(std::vector<std::uint8_t>& buffer) {
  if (buffer.capacity() == 0) return;
  buffer.clear();
  spare_[SizeClass(buffer.capacity())].push_back(std::move(buffer));
  buffer = {};
}

// Hands each packet of one direction that is due to `deliver`, applying
// sequencing to unreliable ones; what is not delivered goes back to the
// pool, and so does whatever buffer `deliver` leaves in the packet.
template <class Deliver>
void LoopbackNetwork::TakeDue(Link& link, bool toServer, Deliver&& deliver) {
  Link::Direction& dir = toServer ? link.toServer : link.toClient;
  const bool cut = IsCut(link.tag);
  std::size_t due = 0;
  for (; due < dir.inFlight.size() && dir.inFlight[due].at <= now_; ++due) {
    Link::Packet& p = dir.inFlight[due];
    bool wanted = !cut;
    if (wanted && p.control == kNone && p.channel == Channel::Unreliable) {
      if (p.seq <= dir.lastUnreliable)
        wanted = false;
      else
        dir.lastUnreliable = p.seq;
    }
    if (wanted) deliver(p);
    GiveBack(p.data);
  }
  if (due > 0)
    dir.inFlight.erase(dir.inFlight.begin(), dir.inFlight.begin() + static_cast<std::ptrdiff_t>(due));
}

bool LoopbackNetwork::IsCut(const std::string& tag) const {
  auto it = cutTags_.find(tag);
  return it != cutTags_.end() && it->second;
}

namespace {
// The event a due packet makes on the receiving side; a disconnect also
// closes that side (`closed`). The packet's bytes move into the event.
template <class Packet>
void ToEvent(Packet& p, bool& closed, TransportEvent& e) {
  if (p.control == kConnected) {
    e.type = TransportEvent::Type::Connected;
  } else if (p.control == kDisconnect) {
    e.type = TransportEvent::Type::Disconnected;
    closed = true;
  } else {
    e.type = TransportEvent::Type::Received;
    e.channel = p.channel;
    e.data.swap(p.data);
  }
}
}  // namespace

class LoopbackNetwork::ServerSide final : public ServerTransport {
 public:
  ServerSide(LoopbackNetwork& net, std::shared_ptr<Listener> listener)
      : net_(net), listener_(std::move(listener)) {}
  ~ServerSide() override {
    for (auto& link : listener_->links) {
      if (!link->serverClosed && !link->clientClosed) net_.Control(*link, false, kDisconnect);
      link->serverClosed = true;
    }
    net_.listeners_.erase(listener_->address);
  }

  bool Poll(TransportEvent& out) override {
    if (pending_.Empty()) Gather();
    return pending_.Pop(out);
  }
  void Send(PeerId peer, Channel channel, const std::uint8_t* data, std::size_t size) override {
    Link* link = Find(peer);
    if (!link || link->serverClosed || link->clientClosed) return;
    net_.Transmit(*link, false, channel, data, size);
  }
  void Disconnect(PeerId peer) override {
    Link* link = Find(peer);
    if (!link || link->serverClosed) return;
    if (!link->clientClosed) net_.Control(*link, false, kDisconnect);
    link->serverClosed = true;
    TransportEvent& e = pending_.Push();
    e.type = TransportEvent::Type::Disconnected;
    e.peer = peer;
  }
  double Now() const override { return net_.now_; }

 private:
  Link* Find(PeerId peer) {
    for (auto& l : listener_->links)
      if (l->peer == peer) return l.get();
    return nullptr;
  }
  void Gather() {
    for (auto& link : listener_->links) {
      Link& l = *link;
      net_.TakeDue(l, true, [&](Link::Packet& p) {
        // Nothing after a disconnect reaches the server.
        if (l.serverClosed) return;
        TransportEvent& e = pending_.Push();
        e.peer = l.peer;
        ToEvent(p, l.serverClosed, e);
      });
    }
    // Links closed on both sides and drained are finished.
    auto& links = listener_->links;
    links.erase(std::remove_if(links.begin(), links.end(),
                               [](const std::shared_ptr<Link>& l) {
                                 return l->serverClosed && l->clientClosed && l->toServer.inFlight.empty() &&
                                        l->toClient.inFlight.empty();
                               }),
                links.end());
  }

  LoopbackNetwork& net_;
  std::shared_ptr<Listener> listener_;
  EventQueue pending_;
};

class LoopbackNetwork::ClientSide final : public ClientTransport {
 public:
  ClientSide(LoopbackNetwork& net, std::shared_ptr<Link> link) : net_(net), link_(std::move(link)) {}
  ~ClientSide() override {
    // Dropping a transport without Disconnect is a vanished client: the
    // server finds out by its time-out.
    link_->clientClosed = true;
  }

  bool Poll(TransportEvent& out) override {
    if (pending_.Empty()) Gather();
    return pending_.Pop(out);
  }
  void Send(Channel channel, const std::uint8_t* data, std::size_t size) override {
    if (link_->clientClosed || link_->serverClosed || link_->refused) return;
    net_.Transmit(*link_, true, channel, data, size);
  }
  void Disconnect() override {
    if (link_->clientClosed) return;
    if (!link_->serverClosed && !link_->refused) net_.Control(*link_, true, kDisconnect);
    link_->clientClosed = true;
    pending_.Push().type = TransportEvent::Type::Disconnected;
  }

 private:
  void Gather() {
    if (link_->refused) {
      if (!reportedRefusal_) {
        reportedRefusal_ = true;
        TransportEvent& e = pending_.Push();
        e.type = TransportEvent::Type::Disconnected;
        e.timedOut = true;
      }
      return;
    }
    Link& l = *link_;
    net_.TakeDue(l, false, [&](Link::Packet& p) {
      if (l.clientClosed) return;
      ToEvent(p, l.clientClosed, pending_.Push());
    });
  }

  LoopbackNetwork& net_;
  std::shared_ptr<Link> link_;
  EventQueue pending_;
  bool reportedRefusal_ = false;
};

LoopbackNetwork::LoopbackNetwork(std::uint64_t seed) : rng_(seed) {
  // Room in each class a packet can take for more spares than a busy room
  // has in flight at once, so that giving a buffer back does not allocate.
  constexpr std::size_t kSparesPerClass = 64;
  for (std::size_t k = SizeClass(kSmallestBuffer); k <= SizeClass(std::bit_ceil(protocol::kMaxPacket)); ++k)
    spare_[k].reserve(kSparesPerClass);
}
LoopbackNetwork::~LoopbackNetwork() = default;

std::function<double()> LoopbackNetwork::Clock() const {
  return [this] { return now_; };
}

std::unique_ptr<ServerTransport> LoopbackNetwork::Listen(const std::string& address) {
  if (listeners_.count(address)) return nullptr;
  auto l = std::make_shared<Listener>();
  l->address = address;
  listeners_[address] = l;
  return std::make_unique<ServerSide>(*this, l);
}

std::unique_ptr<ClientTransport> LoopbackNetwork::Connect(const std::string& address,
                                                          const std::string& tag) {
  auto link = std::make_shared<Link>();
  link->address = address;
  link->tag = tag;
  auto it = listeners_.find(address);
  if (it == listeners_.end()) {
    link->refused = true;
  } else {
    link->peer = it->second->nextPeer++;
    it->second->links.push_back(link);
    Control(*link, true, kConnected);
    Control(*link, false, kConnected);
  }
  return std::make_unique<ClientSide>(*this, link);
}

ClientConnector LoopbackNetwork::Connector(std::string tag) {
  return [this, tag](const std::string& address) { return Connect(address, tag); };
}

void LoopbackNetwork::Cut(const std::string& tag, bool cut) { cutTags_[tag] = cut; }

const FaultDef& LoopbackNetwork::FaultsFor(const std::string& address) const {
  auto it = addressFaults_.find(address);
  return it == addressFaults_.end() ? defaultFaults_ : it->second;
}

namespace {
template <class Dir, class Packet>
void Insert(Dir& dir, Packet p) {
  auto pos = std::upper_bound(
      dir.inFlight.begin(), dir.inFlight.end(), p,
      [](const Packet& a, const Packet& b) { return a.at < b.at || (a.at == b.at && a.order < b.order); });
  dir.inFlight.insert(pos, std::move(p));
}
}  // namespace

namespace {
constexpr int kMaxResends = 16;
}  // namespace

void LoopbackNetwork::Transmit(Link& link, bool toServer, Channel channel, const std::uint8_t* data,
                               std::size_t size) {
  Link::Direction& dir = toServer ? link.toServer : link.toClient;
  const bool cut = IsCut(link.tag);
  stats_.packets++;
  stats_.bytes += size;
  (toServer ? stats_.toServerBytes : stats_.toClientBytes) += size;
  if (cut) {
    stats_.dropped++;
    return;
  }
  const FaultDef& f = FaultsFor(link.address);
  Link::Packet p;
  p.channel = channel;
  p.data = TakeBuffer(size);
  p.data.assign(data, data + size);
  p.at = now_ + f.latency + (f.jitter > 0 ? Draw() * f.jitter : 0.0);
  if (channel == Channel::Reliable) {
    if (f.reliableLoss > 0) {
      const double resend = std::clamp(4.0 * f.latency, 0.2, 2.0);
      // At most as many tries as the transport makes before it gives the link up.
      for (int lost = 0; lost < kMaxResends && Draw() < f.reliableLoss; ++lost) p.at += resend;
    }
    p.at = std::max(p.at, dir.lastReliableAt);
    dir.lastReliableAt = p.at;
    p.order = nextOrder_++;
    Insert(dir, std::move(p));
    return;
  }
  p.seq = dir.nextSeq++;
  if (f.loss > 0 && Draw() < f.loss) {
    stats_.dropped++;
    GiveBack(p.data);
    return;
  }
  if (f.reorder > 0 && Draw() < f.reorder) p.at += f.reorderDelay;
  if (f.duplicate > 0 && Draw() < f.duplicate) {
    Link::Packet copy;
    copy.at = p.at;
    copy.channel = p.channel;
    copy.seq = p.seq;
    copy.data = TakeBuffer(p.data.size());
    copy.data.assign(p.data.begin(), p.data.end());
    copy.order = nextOrder_++;
    Insert(dir, std::move(copy));
  }
  p.order = nextOrder_++;
  Insert(dir, std::move(p));
}

void LoopbackNetwork::Control(Link& link, bool toServer, int control) {
  Link::Direction& dir = toServer ? link.toServer : link.toClient;
  const FaultDef& f = FaultsFor(link.address);
  Link::Packet p;
  p.control = control;
  p.at = std::max(now_ + f.latency, dir.lastReliableAt);
  dir.lastReliableAt = p.at;
  p.order = nextOrder_++;
  Insert(dir, std::move(p));
}

}  // namespace rooms
