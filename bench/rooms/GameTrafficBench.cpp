// The game's own traffic over ENet on loopback, with the clients in another
// process so that the server's process is measured alone: rooms of 8, each
// client serialising its character 10 times a second, pinging once a second
// and making a remote call every 2 s. The server runs 1, 2 or 4 hosts, each
// on a port of its own, with a thread for each, the rooms spread over them. Figures:
// the server process's share of a core, its CPU time per client per second,
// and from these the clients one core serves (goal: 4,000 or more at every
// load and thread count); with more threads, clients per core should hold,
// so that 4 threads carry at least 3.5 times what one does
// (threads_x_clients_per_core); and the share of a core with nobody
// connected (goal: under 0.5%).
//
// The clients come either all from 127.0.0.1 (addresses:1), or as real
// players do, from addresses of their own: four to an address (a household
// behind one router), under the server's usual cap per address counted over
// all its hosts. From one address every datagram the hosts send shares
// the kernel's state for that pair of addresses (the IP id counter of the
// pair), which threads sending at once fight over; players spread over
// many addresses never do.
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "rooms/EnetClientTransport.hpp"
#include "rooms/EnetServerTransport.hpp"
#include "rooms/NetworkView.hpp"
#include "rooms/RoomClient.hpp"
#include "rooms/RoomHosts.hpp"
#include "rooms/RoomServer.hpp"

using namespace rooms;

namespace {

constexpr int kRoomSize = 8;
constexpr int kSerialiseRate = 10;
constexpr double kCallInterval = 2.0;

double ProcessSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A character: its 27-byte snapshot out when owned, read when not.
struct Character : Serializable {
  Bytes snapshot = Bytes(27, 1);
  void OnSerializeView(Stream& s, const MessageInfo&) override {
    if (s.IsWriting())
      s.Write(Value(snapshot));
    else
      s.Read();
  }
};

struct GameClient {
  std::unique_ptr<RoomClient> client;
  std::vector<std::unique_ptr<NetworkView>> views;
  std::vector<std::unique_ptr<Character>> characters;
  double nextCall = 0;
};

bool PumpUntil(std::vector<GameClient>& clients, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    for (auto& c : clients) c.client->Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Client i's local address of `addresses`: none (the system's choice, all
// 127.0.0.1) for one; otherwise 127.0.x.y, the neighbours in a room on
// different ones and each address's clients in rooms on different hosts.
std::string ClientAddress(int i, int addresses) {
  if (addresses <= 1) return {};
  const int a = i % addresses;
  return fmt::format("127.0.{}.{}", 1 + a / 250, 1 + a % 250);
}

// The client process: connects, fills the rooms, then plays until killed.
// The rooms take turns over the hosts: room r on host r % hosts.
[[noreturn]] void RunClients(const std::vector<std::uint16_t>& ports, int count, int addresses) {
  std::vector<GameClient> clients(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    ClientDef cd;
    cd.userId = fmt::format("p{}", i);
    const std::uint16_t port = ports[static_cast<std::size_t>(i / kRoomSize) % ports.size()];
    cd.regions = {{"eu", fmt::format("127.0.0.1:{}", port)}};
    cd.connector = EnetClientTransport::Connector(ClientAddress(i, addresses));
    cd.timeout = 60;
    auto& c = clients[static_cast<std::size_t>(i)];
    c.client = std::make_unique<RoomClient>(cd);
    c.client->SetSendRate(kSerialiseRate);
    c.client->SetSerializationRate(kSerialiseRate);
    c.client->ConnectToRegion("eu", "bench");
  }
  auto all = [&](auto pred) {
    return [&clients, pred] {
      for (auto& c : clients)
        if (!pred(c)) return false;
      return true;
    };
  };
  if (!PumpUntil(clients, all([](GameClient& c) { return c.client->IsConnectedAndReady(); }))) _exit(1);
  RoomOptions o;
  o.maxPlayers = kRoomSize;
  for (std::size_t i = 0; i < clients.size(); i += kRoomSize)
    clients[i].client->CreateRoom(fmt::format("room{}", i / kRoomSize), o);
  if (!PumpUntil(clients, [&] {
        for (std::size_t i = 0; i < clients.size(); i += kRoomSize)
          if (!clients[i].client->InRoom()) return false;
        return true;
      }))
    _exit(1);
  for (std::size_t i = 0; i < clients.size(); ++i)
    if (i % kRoomSize != 0) clients[i].client->JoinRoom(fmt::format("room{}", i / kRoomSize));
  if (!PumpUntil(clients, all([](GameClient& c) { return c.client->InRoom(); }))) _exit(1);
  // Every client has the room's characters; its own it serialises.
  for (std::size_t i = 0; i < clients.size(); ++i) {
    GameClient& c = clients[i];
    for (const auto& p : c.client->CurrentRoom()->players) {
      auto v = std::make_unique<NetworkView>();
      v->SetViewId(p->actorNumber * protocol::kViewIdsPerActor + 1);
      c.client->RegisterView(*v);
      v->SetOwner(p->actorNumber);
      v->AddRpc("Hit", [](const Value::Array&, const MessageInfo&) {});
      auto ch = std::make_unique<Character>();
      v->AddObserved(ch.get());
      c.views.push_back(std::move(v));
      c.characters.push_back(std::move(ch));
    }
    c.nextCall = static_cast<double>(i % 20) * kCallInterval / 20;  // spread over the interval
  }
  const unsigned workers = std::min<unsigned>(8, static_cast<unsigned>(clients.size()));
  std::vector<std::thread> threads;
  const auto start = std::chrono::steady_clock::now();
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      auto next = std::chrono::steady_clock::now();
      for (;;) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (std::size_t i = w; i < clients.size(); i += workers) {
          GameClient& c = clients[i];
          if (now >= c.nextCall) {
            c.nextCall += kCallInterval;
            for (auto& v : c.views)
              if (v->IsMine()) v->Rpc("Hit", RpcTarget::Others, {Value(std::int32_t{1})});
          }
          c.client->Service();
        }
        next += std::chrono::milliseconds(10);
        std::this_thread::sleep_until(next);
      }
    });
  }
  for (auto& t : threads) t.join();
  _exit(0);
}

// The server process: its hosts serve on their own threads while this one
// only waits and asks them for their counters.
struct Hosts {
  std::unique_ptr<RoomHosts> hosts;
  std::vector<std::uint16_t> ports;

  // From one address the cap per address is lifted; from many it is the
  // usual one, over all the hosts.
  bool Start(int count, std::size_t maxPeers, bool oneAddress) {
    auto shares =
        oneAddress ? nullptr : std::make_shared<AddressShares>(EnetServerTransport::kDefaultPerAddress);
    std::vector<RoomHostDef> defs(static_cast<std::size_t>(count));
    for (RoomHostDef& def : defs) {
      def.server.maxPeers = maxPeers;
      def.bind = "127.0.0.1";
      def.maxPerAddress = oneAddress ? maxPeers : EnetServerTransport::kDefaultPerAddress;
      def.addressShares = shares;
    }
    hosts = RoomHosts::Start(defs);
    if (!hosts) return false;
    for (std::size_t k = 0; k < hosts->Count(); ++k) ports.push_back(hosts->Port(k));
    return true;
  }
  // The counters of all the hosts added up.
  ServerStats Stats() {
    ServerStats sum;
    for (std::size_t k = 0; k < hosts->Count(); ++k)
      hosts->Call(k, [&](RoomServer& s) {
        const ServerStats& x = s.Stats();
        sum.packetsIn += x.packetsIn;
        sum.bytesIn += x.bytesIn;
        sum.packetsOut += x.packetsOut;
        sum.bytesOut += x.bytesOut;
        sum.timeouts += x.timeouts;
      });
    return sum;
  }
  // The datagrams all the hosts carried.
  ServerTransport::Datagrams Wire() {
    ServerTransport::Datagrams sum;
    for (std::size_t k = 0; k < hosts->Count(); ++k)
      hosts->Call(k, [&](RoomServer& s) {
        sum.in += s.Wire().in;
        sum.out += s.Wire().out;
      });
    return sum;
  }
  // Clients connected, and seated in rooms.
  std::pair<std::size_t, std::size_t> Seated() {
    std::size_t peers = 0, seated = 0;
    for (std::size_t k = 0; k < hosts->Count(); ++k)
      hosts->Call(k, [&](RoomServer& s) {
        peers += s.PeerCount();
        for (const auto& r : s.Rooms()) seated += r.activeActors.size();
      });
    return {peers, seated};
  }
};

// The process's context switches so far: each sleep a host wakes from is
// one (voluntary); a host that was ready to run but lost its core to
// another process is the other kind.
struct Switches {
  std::uint64_t voluntary = 0;
  std::uint64_t involuntary = 0;
};
Switches ContextSwitches() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {static_cast<std::uint64_t>(usage.ru_nvcsw), static_cast<std::uint64_t>(usage.ru_nivcsw)};
}

// The process CPU time of `seconds` of serving.
double Serve(double seconds) {
  const double t0 = ProcessSeconds();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  return ProcessSeconds() - t0;
}

void GameTraffic(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  const int addresses = static_cast<int>(state.range(2));
  Hosts server;
  if (!server.Start(threads, 8000, addresses <= 1)) {
    state.SkipWithError("cannot listen");
    return;
  }
  const double idleSeconds = 3.0;
  const double idle = Serve(idleSeconds) / idleSeconds;

  const pid_t child = fork();
  if (child == 0) RunClients(server.ports, count, addresses);
  const auto ready = [&] {
    const auto [peers, seated] = server.Seated();
    return peers == static_cast<std::size_t>(count) && seated == static_cast<std::size_t>(count);
  };
  bool ok = false;
  for (int i = 0; i < 240 && !ok; ++i) {
    Serve(0.5);
    ok = ready();
  }
  if (!ok) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    state.SkipWithError("clients did not all get into their rooms");
    return;
  }
  Serve(2.0);  // views registered, traffic settled
  const ServerStats before = server.Stats();
  const ServerTransport::Datagrams wireBefore = server.Wire();
  const std::uint64_t allocationsBefore = bench::Allocations();
  const Switches switchesBefore = ContextSwitches();
  double busy = 0, wall = 0;
  for (auto _ : state) {
    const double s = Serve(1.0);
    busy += s;
    wall += 1.0;
    state.SetIterationTime(s);
  }
  const ServerStats after = server.Stats();
  const ServerTransport::Datagrams wireAfter = server.Wire();
  const std::uint64_t allocations = bench::Allocations() - allocationsBefore;
  const Switches switchesAfter = ContextSwitches();
  const std::uint64_t voluntary = switchesAfter.voluntary - switchesBefore.voluntary;
  const std::uint64_t involuntary = switchesAfter.involuntary - switchesBefore.involuntary;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  const double share = busy / wall;
  const double perCore = share > 0 ? count / share : 0;
  state.counters["clients"] = count;
  state.counters["threads"] = threads;
  state.counters["addresses"] = addresses;
  state.counters["idle_core_share"] = idle;
  state.counters["server_core_share"] = share;
  state.counters["core_share_per_thread"] = share / threads;
  state.counters["server_us_per_client_per_s"] = busy / wall / count * 1e6;
  state.counters["clients_per_core"] = perCore;
  // What the hosts carry with each thread on a core of its own.
  state.counters["threads_x_clients_per_core"] = perCore * threads;
  state.counters["packets_in_per_s"] = static_cast<double>(after.packetsIn - before.packetsIn) / wall;
  state.counters["packets_out_per_s"] = static_cast<double>(after.packetsOut - before.packetsOut) / wall;
  // What the kernel carries: the packets above, batched into datagrams.
  state.counters["datagrams_in_per_s"] = static_cast<double>(wireAfter.in - wireBefore.in) / wall;
  state.counters["datagrams_out_per_s"] = static_cast<double>(wireAfter.out - wireBefore.out) / wall;
  // Beside clients per core, which moves with how the turns batch the
  // traffic: the CPU each datagram sent costs, most of a host's time.
  state.counters["server_us_per_datagram_out"] =
      wireAfter.out > wireBefore.out ? busy / static_cast<double>(wireAfter.out - wireBefore.out) * 1e6 : 0;
  state.counters["bytes_in_per_packet"] = static_cast<double>(after.bytesIn - before.bytesIn) /
                                          static_cast<double>(after.packetsIn - before.packetsIn);
  state.counters["timeouts"] = static_cast<double>(after.timeouts);
  state.counters["context_switches_per_s"] = static_cast<double>(voluntary + involuntary) / wall;
  // Many of these say the machine was short of cores: a host kept waiting
  // turns less often, so batches more, than it would on a machine of its own.
  state.counters["involuntary_switches_per_s"] = static_cast<double>(involuntary) / wall;
  // The server's own (ENet's packets come from malloc, not counted).
  state.counters["allocations_per_packet_in"] =
      static_cast<double>(allocations) / static_cast<double>(after.packetsIn - before.packetsIn);
}
// From one address, and four clients to an address (there only the hosts
// whose ratio is the goal, to keep the run short).
void GameTrafficArgs(benchmark::internal::Benchmark* b) {
  for (int clients : {800, 2400})
    for (int threads : {1, 2, 4}) b->Args({clients, threads, 1});
  for (int clients : {800, 2400})
    for (int threads : {1, 4}) b->Args({clients, threads, clients / 4});
}
BENCHMARK(GameTraffic)
    ->Apply(GameTrafficArgs)
    ->ArgNames({"clients", "threads", "addresses"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The bare baseline of the room server: an ENet host that relays what each
// client sends to the others of its room of 8 and answers pings, with the
// same client load (a host per client in another process, 10 snapshots a
// second unreliable, a ping a second and a call every 2 s reliable, each
// packet the server's average size) and the same turn: wait on the socket,
// take everything that came, flush. Like the server it sends a room's
// snapshots as one packet per member at the send rate, calls at once.
enum BareTag : std::uint8_t { kHello = 'H', kPing = 'P', kSnapshot = 'S', kCall = 'C' };
constexpr std::size_t kBarePacketBytes = 40;  // GameTraffic's bytes_in_per_packet

ENetPacket* BarePacket(BareTag tag, std::size_t size, bool reliable) {
  ENetPacket* p = enet_packet_create(nullptr, size, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  std::memset(p->data, 0, size);
  p->data[0] = tag;
  return p;
}

[[noreturn]] void RunBareClients(std::uint16_t port, int count) {
  struct BareClient {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool connected = false;
    double nextPing = 0, nextCall = 0, nextSnapshot = 0;
  };
  std::vector<BareClient> clients(static_cast<std::size_t>(count));
  ENetAddress address{};
  enet_address_set_host(&address, "127.0.0.1");
  address.port = port;
  for (int i = 0; i < count; ++i) {
    BareClient& c = clients[static_cast<std::size_t>(i)];
    c.host = enet_host_create(nullptr, 1, 2, 0, 0);
    c.peer = c.host ? enet_host_connect(c.host, &address, 2, 0) : nullptr;
    if (!c.peer) _exit(1);
    c.nextCall = static_cast<double>(i % 20) * kCallInterval / 20;
  }
  const unsigned workers = std::min<unsigned>(8, static_cast<unsigned>(clients.size()));
  std::vector<std::thread> threads;
  const auto start = std::chrono::steady_clock::now();
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      auto next = std::chrono::steady_clock::now();
      for (;;) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (std::size_t i = w; i < clients.size(); i += workers) {
          BareClient& c = clients[i];
          ENetEvent ev;
          while (enet_host_service(c.host, &ev, 0) > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) {
              c.connected = true;
              ENetPacket* hello = BarePacket(kHello, 5, true);
              const auto room = static_cast<std::uint32_t>(i / kRoomSize);
              std::memcpy(hello->data + 1, &room, sizeof room);
              enet_peer_send(c.peer, 0, hello);
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
              enet_packet_destroy(ev.packet);
            }
          }
          if (!c.connected) continue;
          if (now >= c.nextSnapshot) {
            c.nextSnapshot += 1.0 / kSerialiseRate;
            enet_peer_send(c.peer, 1, BarePacket(kSnapshot, kBarePacketBytes, false));
          }
          if (now >= c.nextPing) {
            c.nextPing += 1.0;
            enet_peer_send(c.peer, 0, BarePacket(kPing, kBarePacketBytes, true));
          }
          if (now >= c.nextCall) {
            c.nextCall += kCallInterval;
            enet_peer_send(c.peer, 0, BarePacket(kCall, kBarePacketBytes, true));
          }
          enet_host_flush(c.host);
        }
        next += std::chrono::milliseconds(10);
        std::this_thread::sleep_until(next);
      }
    });
  }
  for (auto& t : threads) t.join();
  _exit(0);
}

class BareRelay {
 public:
  explicit BareRelay(ENetHost* host) : host_(host) {}

  // Serves for `seconds`; returns the process CPU time it took.
  double Serve(double seconds) {
    const double t0 = ProcessSeconds();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
      ENetEvent ev;
      int rc = enet_host_service(host_, &ev, 1);
      while (rc > 0) {
        Handle(ev);
        rc = enet_host_check_events(host_, &ev);
      }
      if (now >= nextBatch_) {
        nextBatch_ = now + std::chrono::milliseconds(1000 / kSerialiseRate);
        SendBatches();
      }
      enet_host_flush(host_);
    }
    return ProcessSeconds() - t0;
  }
  std::size_t Seated() const { return seated_; }
  std::uint64_t packetsIn = 0, packetsOut = 0;

 private:
  void Handle(const ENetEvent& ev) {
    if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
      for (auto& room : rooms_) std::erase(room, ev.peer);
      return;
    }
    if (ev.type != ENET_EVENT_TYPE_RECEIVE) return;
    ++packetsIn;
    ENetPacket* in = ev.packet;
    const std::uint8_t tag = in->dataLength > 0 ? in->data[0] : 0;
    if (tag == kHello && in->dataLength >= 5) {
      std::uint32_t room = 0;
      std::memcpy(&room, in->data + 1, sizeof room);
      if (room >= rooms_.size()) {
        rooms_.resize(room + 1);
        batches_.resize(room + 1);
      }
      rooms_[room].push_back(ev.peer);
      ev.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(room) + 1);
      ++seated_;
    } else if (tag == kPing) {
      enet_peer_send(ev.peer, 0, enet_packet_create(in->data, in->dataLength, ENET_PACKET_FLAG_RELIABLE));
      ++packetsOut;
    } else if (tag == kSnapshot && ev.peer->data) {
      const auto room = reinterpret_cast<std::uintptr_t>(ev.peer->data) - 1;
      batches_[room].insert(batches_[room].end(), in->data, in->data + in->dataLength);
    } else if (ev.peer->data) {
      const auto room = reinterpret_cast<std::uintptr_t>(ev.peer->data) - 1;
      ENetPacket* out = enet_packet_create(in->data, in->dataLength, in->flags & ENET_PACKET_FLAG_RELIABLE);
      for (ENetPeer* other : rooms_[room])
        if (other != ev.peer) {
          enet_peer_send(other, ev.channelID, out);
          ++packetsOut;
        }
      if (out->referenceCount == 0) enet_packet_destroy(out);
    }
    enet_packet_destroy(in);
  }

  void SendBatches() {
    for (std::size_t room = 0; room < rooms_.size(); ++room) {
      std::vector<std::uint8_t>& batch = batches_[room];
      if (batch.empty()) continue;
      ENetPacket* out = enet_packet_create(batch.data(), batch.size(), 0);
      for (ENetPeer* member : rooms_[room]) {
        enet_peer_send(member, 1, out);
        ++packetsOut;
      }
      if (out->referenceCount == 0) enet_packet_destroy(out);
      batch.clear();
    }
  }

  ENetHost* host_;
  std::vector<std::vector<ENetPeer*>> rooms_;
  std::vector<std::vector<std::uint8_t>> batches_;
  std::chrono::steady_clock::time_point nextBatch_;
  std::size_t seated_ = 0;
};

void BareEnetRelay(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  enet_initialize();
  ENetAddress address{};
  enet_address_set_host(&address, "127.0.0.1");
  address.port = 0;
  ENetHost* host = enet_host_create(&address, ENET_PROTOCOL_MAXIMUM_PEER_ID, 2, 0, 0);
  if (!host) {
    state.SkipWithError("cannot listen");
    return;
  }
  BareRelay relay(host);
  const pid_t child = fork();
  if (child == 0) RunBareClients(host->address.port, count);
  bool ok = false;
  for (int i = 0; i < 240 && !ok; ++i) {
    relay.Serve(0.5);
    ok = relay.Seated() == static_cast<std::size_t>(count);
  }
  if (!ok) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    enet_host_destroy(host);
    state.SkipWithError("the bare clients did not all connect");
    return;
  }
  relay.Serve(2.0);
  const std::uint64_t inBefore = relay.packetsIn, outBefore = relay.packetsOut;
  double busy = 0, wall = 0;
  for (auto _ : state) {
    const double s = relay.Serve(1.0);
    busy += s;
    wall += 1.0;
    state.SetIterationTime(s);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  enet_host_destroy(host);
  const double share = busy / wall;
  state.counters["clients"] = count;
  state.counters["server_core_share"] = share;
  state.counters["server_us_per_client_per_s"] = busy / wall / count * 1e6;
  state.counters["clients_per_core"] = share > 0 ? count / share : 0;
  state.counters["packets_in_per_s"] = static_cast<double>(relay.packetsIn - inBefore) / wall;
  state.counters["packets_out_per_s"] = static_cast<double>(relay.packetsOut - outBefore) / wall;
}
BENCHMARK(BareEnetRelay)->Arg(800)->Arg(2400)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
