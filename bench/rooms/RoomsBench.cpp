// Rooms of 8 clients, each owning 20 objects whose snapshots go out 30 times
// a second, through the in-process transport and over ENet on loopback.
// Figures: server time per client per tick (goal: under 0.1 ms in-process;
// 100 rooms of 8 clients within one core over ENet, i.e. a tick under
// 33 ms) and bytes per second per client, up and down.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/BaselineReport.hpp"
#include "log/Log.hpp"
#include "rooms/EnetClientTransport.hpp"
#include "rooms/EnetServerTransport.hpp"
#include "rooms/LoopbackNetwork.hpp"
#include "rooms/NetworkView.hpp"
#include "rooms/RoomClient.hpp"
#include "rooms/RoomServer.hpp"

using namespace rooms;

namespace {

// CPU time of the calling thread: on a shared machine wall time would
// count the moments another process had the core.
double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  // Whole seconds plus nanoseconds scaled by 1e-9, so 2 s and 500000000 ns give 2.5. Only
  // differences between two readings on the same thread mean anything.
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Serves as the room's maxPlayers, the stride between rooms in the players vector and the divisor
// of the in-process per-client figures, so these stay in step when it changes.
constexpr int kPlayersPerRoom = 8;
constexpr int kObjectsPerPlayer = 20;
constexpr int kRate = 30;

// The 27-byte movement snapshot the game sends.
struct Snapshot {
  // The 8 bytes of the double and the 19 packed ones make the 27 sent. The struct itself is larger
  // because of alignment padding, which is why the fields are written one by one and not as a
  // block.
  double timestamp = 0;
  std::uint8_t packed[19] = {};
};

// Has to run on every client, since each one both writes and reads snapshots. The code 65 must be
// the one Mover passes to Value::Custom.
void RegisterSnapshot(RoomClient& c) {
  c.Types().Register<Snapshot>(
      65,
      [](std::vector<std::uint8_t>& out, const Snapshot& s) -> std::uint16_t {
        ByteWriter w(out);
        w.F64(s.timestamp);
        w.Raw(s.packed, sizeof s.packed);
        // The length has to match what was just appended: 8 for the timestamp and 19 for the
        // packed bytes. Change it together with Snapshot.
        return 27;
      },
      [](ByteReader& in, std::uint16_t) -> std::optional<Snapshot> {
        Snapshot s;
        s.timestamp = in.F64();
        const std::uint8_t* p = in.Take(sizeof s.packed);
        // A null from Take means the 19 bytes were not there. The test must stay ahead of the
        // copy, and the reader then yields no snapshot.
        if (!p) return std::nullopt;
        std::copy(p, p + sizeof s.packed, s.packed);
        return s;
      });
}

// One object's snapshot stream: a flag, the send time, the samples.
struct Mover : Serializable {
  RoomClient* client = nullptr;
  int received = 0;
  Snapshot snap;
  void OnSerializeView(Stream& s, const MessageInfo&) override {
    if (s.IsWriting()) {
      snap.timestamp = client->ServerTime();
      s.Write(true);
      s.Write(snap.timestamp);
      // The snapshot travels as the single element of an array and carries the same timestamp that
      // was just written beside it.
      s.Write(Value::Array{Value::Custom<Snapshot>(65, snap)});
    } else {
      s.Read();
      s.Read();
      s.Read();
      // The values read are dropped; only the count is kept, for the
      // updates_received_by_one_client figure.
      ++received;
    }
  }
};

// Views, movers and the client refer to one another by plain address, so each sits behind a
// unique_ptr: the vectors may grow and move their elements without moving the objects.
struct Player {
  std::unique_ptr<RoomClient> client;
  std::vector<std::unique_ptr<NetworkView>> views;  // own and others'
  std::vector<std::unique_ptr<Mover>> movers;
};

// Puts players[first..first+8) into one room.
template <class PumpFn>
bool FillRoom(std::vector<Player>& players, std::size_t first, const std::string& name, PumpFn pump) {
  RoomOptions o;
  o.maxPlayers = kPlayersPerRoom;
  players[first].client->CreateRoom(name, o);
  // The others join by name, so the room has to exist before the first JoinRoom is sent.
  if (!pump([&] { return players[first].client->InRoom(); })) return false;
  for (std::size_t i = first + 1; i < first + kPlayersPerRoom; ++i) {
    players[i].client->JoinRoom(name);
  }
  // Waits for all eight, because AddViews indexes the room's player list up to the eighth entry.
  if (!pump([&] {
        for (std::size_t i = first; i < first + kPlayersPerRoom; ++i)
          if (!players[i].client->InRoom()) return false;
        return true;
      }))
    return false;
  return true;
}

// Gives each of players[first..first+8) the 8 x 20 views of its room.
void AddViews(std::vector<Player>& players, std::size_t first) {
  for (std::size_t i = first; i < first + kPlayersPerRoom; ++i) {
    Player& p = players[i];
    for (int owner = 1; owner <= kPlayersPerRoom; ++owner) {
      for (int k = 1; k <= kObjectsPerPlayer; ++k) {
        auto v = std::make_unique<NetworkView>();
        // The same owner and k give the same id on every client, which is how one object's views
        // match up across the room. k starts at 1, so owner 2's first view is 2 * kViewIdsPerActor
        // + 1.
        v->SetViewId(owner * protocol::kViewIdsPerActor + k);
        p.client->RegisterView(*v);
        v->SetOwner(p.client->CurrentRoom()->players[static_cast<std::size_t>(owner - 1)]->actorNumber);
        auto m = std::make_unique<Mover>();
        m->client = p.client.get();
        v->AddObserved(m.get());
        // Moving the unique_ptr hands over ownership but leaves the object where it is, so the
        // addresses given to RegisterView and AddObserved stay valid.
        p.views.push_back(std::move(v));
        p.movers.push_back(std::move(m));
      }
    }
  }
}

// Runs everything on one thread, with the clients on the network's own clock, which moves only
// through Advance. The library may call the function several times with growing iteration counts,
// and each call builds the room anew.
void InProcess(benchmark::State& state) {
  LoopbackNetwork net;
  ServerDef sd;
  RoomServer server(sd, net.Listen("eu"));
  std::vector<Player> players(kPlayersPerRoom);
  for (int i = 0; i < kPlayersPerRoom; ++i) {
    ClientDef cd;
    cd.userId = fmt::format("p{}", i);
    cd.regions = {{"eu", "eu"}};
    cd.connector = net.Connector();
    cd.clock = net.Clock();
    players[i].client = std::make_unique<RoomClient>(cd);
    RegisterSnapshot(*players[i].client);
    players[i].client->SetSendRate(kRate);
    players[i].client->SetSerializationRate(kRate);
    players[i].client->ConnectToRegion("eu", "bench");
  }
  const double dt = 1.0 / kRate;
  auto tick = [&] {
    net.Advance(dt);
    for (auto& p : players) p.client->Service();
    server.Update();
  };
  // Gives up after 600 ticks, which is 20 s of simulated time. The last done() catches a condition
  // that the final tick fulfilled.
  auto pump = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 600; ++i) {
      if (done()) return true;
      tick();
    }
    return done();
  };
  // The || stops at the first failure, so FillRoom runs only once all clients are connected.
  if (!pump([&] {
        for (auto& p : players)
          if (!p.client->IsConnectedAndReady()) return false;
        return true;
      }) ||
      !FillRoom(players, 0, "bench", pump)) {
    state.SkipWithError("could not set up the room");
    return;
  }
  AddViews(players, 0);
  for (int i = 0; i < 30; ++i) tick();  // warm up

  // Baselines are taken after the warm-up, so connecting, joining and the first second of traffic
  // stay out of the byte and packet figures.
  const auto statsBefore = net.GetStats();
  const std::uint64_t packetsBefore = server.Stats().packetsIn;
  double serverSeconds = 0;
  std::uint64_t serverAllocations = 0;
  std::int64_t ticks = 0;
  // The steps of tick() written out, so that the readings enclose server.Update() and leave out
  // the clients' work.
  for (auto _ : state) {
    net.Advance(dt);
    for (auto& p : players) p.client->Service();
    const double t0 = ThreadSeconds();
    const std::uint64_t a0 = bench::Allocations();
    server.Update();
    serverAllocations += bench::Allocations() - a0;
    const double s = ThreadSeconds() - t0;
    serverSeconds += s;
    state.SetIterationTime(s);
    ++ticks;
  }
  const auto stats = net.GetStats();
  // Simulated, not real, seconds: 300 iterations at 30 a second count as 10 s, however quickly
  // they ran.
  const double seconds = static_cast<double>(ticks) * dt;
  // For example, 0.024 s over 300 ticks is 80 us a tick, and 10 us for each of the 8 clients.
  state.counters["server_us_per_client_tick"] =
      serverSeconds / static_cast<double>(ticks) / kPlayersPerRoom * 1e6;
  state.counters["up_bytes_per_s_per_client"] =
      static_cast<double>(stats.toServerBytes - statsBefore.toServerBytes) / seconds / kPlayersPerRoom;
  state.counters["down_bytes_per_s_per_client"] =
      static_cast<double>(stats.toClientBytes - statsBefore.toClientBytes) / seconds / kPlayersPerRoom;
  // The movers count from their creation, so the warm-up ticks are part of this total.
  int received = 0;
  for (auto& m : players[0].movers) received += m->received;
  state.counters["updates_received_by_one_client"] = received;
  // Of the server's Update, the in-process transport's (a buffer for every
  // packet it carries) included.
  state.counters["server_allocations_per_packet_in"] =
      static_cast<double>(serverAllocations) / static_cast<double>(server.Stats().packetsIn - packetsBefore);
}
// With manual time the minimum applies to the reported server time, so the loop goes on until the
// Update calls alone add up to about a second.
BENCHMARK(InProcess)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void OverEnet(benchmark::State& state) {
  const int roomCount = static_cast<int>(state.range(0));
  auto transport =
      std::make_unique<EnetServerTransport>(0, 4000, "127.0.0.1", 4000);  // every client is on loopback
  if (!transport->Ok()) {
    state.SkipWithError("cannot listen");
    return;
  }
  // The server takes ownership of the transport below, yet serveFor still needs to wait on it. The
  // pointer is good for as long as the server lives.
  EnetServerTransport* socket = transport.get();
  const std::uint16_t port = transport->Port();
  ServerDef sd;
  RoomServer server(sd, std::move(transport));
  const std::size_t total = static_cast<std::size_t>(roomCount * kPlayersPerRoom);
  std::vector<Player> players(total);
  for (std::size_t i = 0; i < total; ++i) {
    ClientDef cd;
    cd.userId = fmt::format("p{}", i);
    cd.regions = {{"eu", fmt::format("127.0.0.1:{}", port)}};
    cd.connector = EnetClientTransport::Connector();
    cd.timeout = 60;
    players[i].client = std::make_unique<RoomClient>(cd);
    RegisterSnapshot(*players[i].client);
    players[i].client->SetSendRate(kRate);
    players[i].client->SetSerializationRate(kRate);
    players[i].client->ConnectToRegion("eu", "bench");
  }
  // Works in real time, unlike the in-process pump: up to 60 s, with a 1 ms sleep between rounds.
  // It services all clients, so rooms already filled stay alive while later ones fill.
  auto pump = [&](const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      server.Update();
      for (auto& p : players) p.client->Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  if (!pump([&] {
        for (auto& p : players)
          if (!p.client->IsConnectedAndReady()) return false;
        return true;
      })) {
    state.SkipWithError("clients did not connect");
    return;
  }
  for (int r = 0; r < roomCount; ++r) {
    if (!FillRoom(players, static_cast<std::size_t>(r * kPlayersPerRoom), fmt::format("bench{}", r), pump)) {
      state.SkipWithError("could not fill the rooms");
      return;
    }
  }
  // Views are added only when every room is full, and before the worker threads start, since from
  // then on those threads use the clients.
  for (int r = 0; r < roomCount; ++r) AddViews(players, static_cast<std::size_t>(r * kPlayersPerRoom));
  // The clients stand for phones: they run on threads of their own, each
  // pumping its share 30 times a second, so the server's thread is measured
  // alone.
  const unsigned workers = std::min<unsigned>(8, static_cast<unsigned>(total));
  std::atomic<bool> stop{false};
  // Every early return lies above this point. Destroying a std::thread that is still joinable
  // would end the program.
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      auto next = std::chrono::steady_clock::now();
      while (!stop.load()) {
        // Worker w takes clients w, w + 8, w + 16 and so on, so no client is touched by two
        // threads. With 800 clients each worker has 100.
        for (std::size_t i = w; i < total; i += workers) players[i].client->Service();
        // Adding 33333 us to the planned time, not to the current one, keeps a slow round from
        // shifting all later ones.
        next += std::chrono::microseconds(1000000 / kRate);
        std::this_thread::sleep_until(next);
      }
    });
  }
  // Serves for the given wall time but returns only the CPU seconds spent in Update; the wait on
  // the socket falls outside the readings.
  auto serveFor = [&](double seconds) {
    double busy = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      const double t0 = ThreadSeconds();
      server.Update();
      busy += ThreadSeconds() - t0;
      socket->Wait(1);
    }
    return busy;
  };
  serveFor(1.0);  // traffic settles
  std::uint64_t upBefore = server.Stats().bytesIn, downBefore = server.Stats().bytesOut;
  const auto start = std::chrono::steady_clock::now();
  double serverSeconds = 0;
  for (auto _ : state) {
    const double busy = serveFor(1.0 / kRate);
    serverSeconds += busy;
    state.SetIterationTime(busy);
  }
  // Taken before the workers are stopped, so the time spent joining them does not stretch the run.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::uint64_t up = server.Stats().bytesIn - upBefore, down = server.Stats().bytesOut - downBefore;
  stop = true;
  // The movers' counters are plain ints written by the workers, so they may be read only after the
  // join.
  for (auto& t : threads) t.join();
  std::uint64_t received = 0;
  for (auto& m : players[0].movers) received += static_cast<std::uint64_t>(m->received);
  // The server's thread time over the wall time of the run: under 1 means
  // the rooms fit one core.
  const double clientTicks = wall * kRate * static_cast<double>(total);
  state.counters["rooms"] = roomCount;
  state.counters["server_core_share"] = serverSeconds / wall;
  state.counters["server_us_per_client_tick"] = serverSeconds / clientTicks * 1e6;
  state.counters["up_bytes_per_s_per_client"] = static_cast<double>(up) / wall / static_cast<double>(total);
  state.counters["down_bytes_per_s_per_client"] =
      static_cast<double>(down) / wall / static_cast<double>(total);
  state.counters["updates_received_by_one_client"] = static_cast<double>(received);
}
// 1, 10 and 100 rooms mean 8, 80 and 800 clients. The fixed 90 iterations of 1/30 s give about 3 s
// of serving and spare the costly setup from being repeated to find a count.
BENCHMARK(OverEnet)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(90);

}  // namespace

// The room server beside a bare ENet relay of the same client load.
int main(int argc, char** argv) {
  return benchsupport::RunWithBaselines(
      argc, argv,
      {{"GameTraffic/clients:800/threads:1/addresses:1", "BareEnetRelay/800", "clients_per_core"},
       {"GameTraffic/clients:2400/threads:1/addresses:1", "BareEnetRelay/2400", "clients_per_core"}});
}
