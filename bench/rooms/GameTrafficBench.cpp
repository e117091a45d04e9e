// The game's own traffic over ENet on loopback, with the clients in another
// process so that the server's process is measured alone: rooms of 8, each
// client serialising its character 10 times a second, pinging once a second
// and making a remote call every 2 s. Figures: the server's share of a core,
// its CPU time per client per second, and from these the clients one core
// would serve (goal: 4,000 or more); and the server's share of a core with
// nobody connected (goal: under 0.5%).
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "AllocationCount.hpp"
#include "rooms/EnetClientTransport.hpp"
#include "rooms/EnetServerTransport.hpp"
#include "rooms/NetworkView.hpp"
#include "rooms/RoomClient.hpp"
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

// The client process: connects, fills the rooms, then plays until killed.
[[noreturn]] void RunClients(std::uint16_t port, int count) {
  std::vector<GameClient> clients(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    ClientDef cd;
    cd.userId = fmt::format("p{}", i);
    cd.regions = {{"eu", fmt::format("127.0.0.1:{}", port)}};
    cd.connector = EnetClientTransport::Connector();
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

// Serves for `seconds`, turn by turn as the server program does; returns
// the process CPU time it took.
double Serve(RoomServer& server, EnetServerTransport& socket, double seconds) {
  const double t0 = ProcessSeconds();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    const auto turn = std::chrono::steady_clock::now();
    server.Update();
    socket.EndTurn(turn, server.WaitMilliseconds(), server.PeerCount() > 0);
  }
  return ProcessSeconds() - t0;
}

void GameTraffic(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto transport = std::make_unique<EnetServerTransport>(0, 8000, "127.0.0.1", 8000);
  if (!transport->Ok()) {
    state.SkipWithError("cannot listen");
    return;
  }
  EnetServerTransport& socket = *transport;
  ServerDef sd;
  sd.maxPeers = 8000;
  RoomServer server(sd, std::move(transport));
  const double idleSeconds = 3.0;
  const double idle = Serve(server, socket, idleSeconds) / idleSeconds;

  const pid_t child = fork();
  if (child == 0) RunClients(socket.Port(), count);
  const auto ready = [&] {
    if (server.PeerCount() != static_cast<std::size_t>(count)) return false;
    std::size_t seated = 0;
    for (const auto& r : server.Rooms()) seated += r.activeActors.size();
    return seated == static_cast<std::size_t>(count);
  };
  bool ok = false;
  for (int i = 0; i < 240 && !ok; ++i) {
    Serve(server, socket, 0.5);
    ok = ready();
  }
  if (!ok) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    state.SkipWithError("clients did not all get into their rooms");
    return;
  }
  Serve(server, socket, 2.0);  // views registered, traffic settled
  const ServerStats before = server.Stats();
  const std::uint64_t allocationsBefore = benchalloc::Count();
  double busy = 0, wall = 0;
  for (auto _ : state) {
    const double s = Serve(server, socket, 1.0);
    busy += s;
    wall += 1.0;
    state.SetIterationTime(s);
  }
  const ServerStats after = server.Stats();
  const std::uint64_t allocations = benchalloc::Count() - allocationsBefore;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  const double share = busy / wall;
  state.counters["clients"] = count;
  state.counters["idle_core_share"] = idle;
  state.counters["server_core_share"] = share;
  state.counters["server_us_per_client_per_s"] = busy / wall / count * 1e6;
  state.counters["clients_per_core"] = share > 0 ? count / share : 0;
  state.counters["packets_in_per_s"] = static_cast<double>(after.packetsIn - before.packetsIn) / wall;
  state.counters["packets_out_per_s"] = static_cast<double>(after.packetsOut - before.packetsOut) / wall;
  state.counters["timeouts"] = static_cast<double>(after.timeouts);
  // The server's own (ENet's packets come from malloc, not counted).
  state.counters["allocations_per_packet_in"] =
      static_cast<double>(allocations) / static_cast<double>(after.packetsIn - before.packetsIn);
}
BENCHMARK(GameTraffic)->Arg(800)->Arg(2400)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
