#include "rooms/LoopbackNetwork.hpp"

#include <algorithm>
#include <deque>
#include <vector>

namespace rooms {
namespace {
enum Ctl : int { kNone = 0, kConnected = 1, kDisconnect = 2 };
}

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
    std::deque<Packet> inFlight;  // sorted by (at, order)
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

namespace {
// Moves the packets of one direction that are due into `out`, applying
// sequencing to unreliable ones.
template <class Link, class Dir>
void TakeDue(Link& link, Dir& dir, double now, bool cut, std::vector<typename Link::Packet>& out) {
  while (!dir.inFlight.empty() && dir.inFlight.front().at <= now) {
    auto p = std::move(dir.inFlight.front());
    dir.inFlight.pop_front();
    if (cut) continue;
    if (p.control == kNone && p.channel == Channel::Unreliable) {
      if (p.seq <= dir.lastUnreliable) continue;
      dir.lastUnreliable = p.seq;
    }
    out.push_back(std::move(p));
  }
  (void)link;
}

bool PopFront(std::deque<TransportEvent>& events, TransportEvent& out) {
  if (events.empty()) return false;
  out = std::move(events.front());
  events.pop_front();
  return true;
}

// The event a due packet makes on the receiving side; a disconnect also
// closes that side (`closed`).
template <class Packet>
TransportEvent ToEvent(Packet& p, bool& closed) {
  TransportEvent e;
  if (p.control == kConnected) {
    e.type = TransportEvent::Type::Connected;
  } else if (p.control == kDisconnect) {
    e.type = TransportEvent::Type::Disconnected;
    closed = true;
  } else {
    e.type = TransportEvent::Type::Received;
    e.channel = p.channel;
    e.data = std::move(p.data);
  }
  return e;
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
    if (pending_.empty()) Gather();
    return PopFront(pending_, out);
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
    TransportEvent e;
    e.type = TransportEvent::Type::Disconnected;
    e.peer = peer;
    pending_.push_back(std::move(e));
  }
  double Now() const override { return net_.now_; }

 private:
  Link* Find(PeerId peer) {
    for (auto& l : listener_->links)
      if (l->peer == peer) return l.get();
    return nullptr;
  }
  void Gather() {
    std::vector<Link::Packet> due;
    for (auto& link : listener_->links) {
      due.clear();
      const bool cut = net_.cutTags_.count(link->tag) && net_.cutTags_[link->tag];
      TakeDue(*link, link->toServer, net_.now_, cut, due);
      for (auto& p : due) {
        if (link->serverClosed) break;
        TransportEvent e = ToEvent(p, link->serverClosed);
        e.peer = link->peer;
        pending_.push_back(std::move(e));
      }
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
  std::deque<TransportEvent> pending_;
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
    if (pending_.empty()) Gather();
    return PopFront(pending_, out);
  }
  void Send(Channel channel, const std::uint8_t* data, std::size_t size) override {
    if (link_->clientClosed || link_->serverClosed || link_->refused) return;
    net_.Transmit(*link_, true, channel, data, size);
  }
  void Disconnect() override {
    if (link_->clientClosed) return;
    if (!link_->serverClosed && !link_->refused) net_.Control(*link_, true, kDisconnect);
    link_->clientClosed = true;
    TransportEvent e;
    e.type = TransportEvent::Type::Disconnected;
    pending_.push_back(std::move(e));
  }

 private:
  void Gather() {
    if (link_->refused) {
      if (!reportedRefusal_) {
        reportedRefusal_ = true;
        TransportEvent e;
        e.type = TransportEvent::Type::Disconnected;
        e.timedOut = true;
        pending_.push_back(std::move(e));
      }
      return;
    }
    std::vector<Link::Packet> due;
    const bool cut = net_.cutTags_.count(link_->tag) && net_.cutTags_[link_->tag];
    TakeDue(*link_, link_->toClient, net_.now_, cut, due);
    for (auto& p : due) {
      if (link_->clientClosed) break;
      pending_.push_back(ToEvent(p, link_->clientClosed));
    }
  }

  LoopbackNetwork& net_;
  std::shared_ptr<Link> link_;
  std::deque<TransportEvent> pending_;
  bool reportedRefusal_ = false;
};

LoopbackNetwork::LoopbackNetwork(std::uint64_t seed) : rng_(seed) {}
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

void LoopbackNetwork::Transmit(Link& link, bool toServer, Channel channel, const std::uint8_t* data,
                               std::size_t size) {
  Link::Direction& dir = toServer ? link.toServer : link.toClient;
  const bool cut = cutTags_.count(link.tag) && cutTags_[link.tag];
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
  p.data.assign(data, data + size);
  p.at = now_ + f.latency + (f.jitter > 0 ? Draw() * f.jitter : 0.0);
  if (channel == Channel::Reliable) {
    p.at = std::max(p.at, dir.lastReliableAt);
    dir.lastReliableAt = p.at;
    p.order = nextOrder_++;
    Insert(dir, std::move(p));
    return;
  }
  p.seq = dir.nextSeq++;
  if (f.loss > 0 && Draw() < f.loss) {
    stats_.dropped++;
    return;
  }
  if (f.reorder > 0 && Draw() < f.reorder) p.at += f.reorderDelay;
  if (f.duplicate > 0 && Draw() < f.duplicate) {
    Link::Packet copy = p;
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
