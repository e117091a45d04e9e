// 400 client worlds connect through the game's own flow and join coop rooms
// of 8 over the in-process transport; and one notification relayed to ten
// listeners. Figures: virtual seconds until every client is in a room (goal
// under 3), CPU per join, client and server together (goal under 0.5 ms),
// and the relay's time (goal under 300 ns) and allocations (goal none).
#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/network/connection/ConnectToNetworkController.hpp"
#include "orvane/network/connection/ConnectToRoomController.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "rooms/EmbeddedRooms.hpp"
#include "rooms/RoomClient.hpp"
#include "tests/orvane/game/flow/GameplayStartFixture.hpp"

namespace {

constexpr int kClients = 400;
constexpr int kRoomSize = 8;
constexpr float kDt = 1.0f / 60.0f;

// CPU time of the calling thread alone, so work done on another thread would not show in it. Whole
// seconds and nanoseconds are joined into one figure: 2 s and 500,000,000 ns give 2.5.
double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// One player's world and connection. The world is declared first because members are destroyed in
// reverse: the RoomClient attached to it goes away before the world does. Both flags only ever
// turn from false to true.
struct Client {
  std::unique_ptr<engine::World> world;
  std::unique_ptr<rooms::RoomClient> client;
  bool pressed = false;
  bool gameplay = false;
};

// Holds the rooms and the 400 worlds and moves them all on one thread, frame by frame. The rooms
// are declared before the clients, so they outlive every client when the crowd is destroyed.
class Crowd {
 public:
  Crowd() {
    rooms::EmbeddedRoomsDef def;
    rooms_ = std::make_unique<rooms::EmbeddedRooms>(def);
    for (int i = 0; i < kClients; ++i) {
      auto c = std::make_unique<Client>();
      engine::WorldDef wd;
      wd.name = "c" + std::to_string(i);
      c->world = std::make_unique<engine::World>(wd);
      c->client = std::make_unique<rooms::RoomClient>(rooms_->ClientDefFor(wd.name, wd.name));
      c->client->AttachToWorld(*c->world);
      // The calls below name no world, so this scope picks the one they work on. It lasts to the
      // end of the loop body, and the next client then opens its own.
      engine::World::Scope scope(*c->world);
      orvane::network::NetworkCallbacks::Instance();
      orvane::gralmok::GameModeManager::Instance()->SetGameMode(orvane::gralmok::GameMode::coop);
      orvane::gralmok::GlobalFlowController::Instance()->gameplayScene = "Empty";
      engine::Object* start = engine::Object::Create("Network");
      start->AddComponent<orvane::network::ConnectToNetworkController>();
      start->AddComponent<orvane::network::ConnectToRoomController>();
      clients_.push_back(std::move(c));
    }
  }

  // The rooms advance first, then each client by the same time step. A client that is in a room
  // but whose world still holds a ConnectToRoomController is looked at again next frame; its
  // gameplay start is created once, when that controller is gone.
  void Step() {
    rooms_->Step(kDt);
    for (auto& c : clients_) {
      c->world->Step(kDt);
      // The empty gameplay scene gets the arena's gameplay start.
      if (c->gameplay || !c->client->InRoom()) continue;
      engine::World::Scope scope(*c->world);
      if (engine::FindFirst<orvane::network::ConnectToRoomController>()) continue;
      orvane::gralmok::testing::CreateGameplayStart();
      c->gameplay = true;
    }
  }

  bool AllConnected() const {
    for (const auto& c : clients_)
      if (!c->client->IsConnectedAndReady()) return false;
    return true;
  }
  bool AllInRooms() const {
    for (const auto& c : clients_)
      if (!c->client->InRoom()) return false;
    return true;
  }
  // One player in eight presses play first and makes a room; the rest press
  // once those rooms are open.
  void Press(bool firsts) {
    // Press(true) takes clients 0, 8, 16 up to 392, which is 50 of them, and Press(false) the
    // other 350. Fifty rooms of eight hold exactly 400. The pressed flag keeps a repeated call
    // from joining a client twice.
    for (int i = 0; i < kClients; ++i) {
      Client& c = *clients_[i];
      if (c.pressed || (i % kRoomSize == 0) != firsts) continue;
      engine::World::Scope scope(*c.world);
      orvane::network::ConnectToRoomController::Instance()->TryJoinRandomRoom();
      c.pressed = true;
    }
  }
  // Groups the clients by the name of the room each one reports and counts the groups of exactly
  // eight; a group of seven adds nothing. With 400 clients the best result is 50.
  int FullRooms() const {
    std::unordered_map<std::string, int> rooms;
    for (const auto& c : clients_)
      if (c->client->InRoom()) ++rooms[c->client->CurrentRoom()->name];
    int full = 0;
    for (const auto& [name, n] : rooms) full += n == kRoomSize ? 1 : 0;
    return full;
  }

 private:
  std::unique_ptr<rooms::EmbeddedRooms> rooms_;
  std::vector<std::unique_ptr<Client>> clients_;
};

void BM_FourHundredClientsJoinCoopRoomsOfEight(benchmark::State& state) {
  logging::SetLevel(logging::Level::Warn);
  for (auto _ : state) {
    state.PauseTiming();
    auto crowd = std::make_unique<Crowd>();
    int frames = 0;
    // The limit of 600 frames is 10 virtual seconds, so a client that fails to connect cannot hang
    // the run.
    while (!crowd->AllConnected() && frames < 600) {
      crowd->Step();
      ++frames;
    }
    state.ResumeTiming();
    // The thread's clock is read on both sides of the presses and the join frames, so the CPU per
    // join leaves out building and connecting the crowd.
    const double cpuStart = ThreadSeconds();
    int joinFrames = 0;
    crowd->Press(true);
    while (!crowd->AllInRooms() && joinFrames < 600) {
      crowd->Step();
      ++joinFrames;
      // Twenty frames, a third of a virtual second, give the first 50 players time to open their
      // rooms. The wait is part of the reported join time.
      if (joinFrames == 20) crowd->Press(false);
    }
    const double cpu = ThreadSeconds() - cpuStart;
    state.counters["connect_virtual_s"] = frames * kDt;
    state.counters["press_to_all_in_rooms_virtual_s"] = joinFrames * kDt;
    // Seconds to milliseconds, shared among the clients: 0.2 s of CPU gives 0.5 ms per join.
    state.counters["cpu_ms_per_join"] = cpu * 1000.0 / kClients;
    state.counters["full_rooms"] = crowd->FullRooms();
    // Tearing the crowd down is no part of the joins; the loop's end needs
    // the timer running.
    state.PauseTiming();
    crowd.reset();
    state.ResumeTiming();
  }
  logging::SetLevel(logging::Level::Info);
}
// The counters are assigned, not added up, so they describe one pass; a single iteration makes
// that pass the whole result.
BENCHMARK(BM_FourHundredClientsJoinCoopRoomsOfEight)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NotificationRelayedToTenListeners(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  rooms::RoomClient client;
  client.AttachToWorld(world);
  orvane::network::NetworkCallbacks* cb = orvane::network::NetworkCallbacks::Instance();
  long calls = 0;
  for (int i = 0; i < 10; ++i)
    cb->PlayerPropertiesChanged.Add([&calls](const rooms::Player&, const rooms::PropertyTable&) { ++calls; });
  rooms::Player player;
  rooms::PropertyTable changed{{"E", rooms::Value(1)}};
  rooms::ClientListener& asTheClientSeesIt = *cb;
  // Read after the listeners and the property table are built, so that only allocations made while
  // relaying are counted.
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) asTheClientSeesIt.OnPlayerPropertiesChanged(player, changed);
  const std::uint64_t allocations = bench::Allocations() - before;
  benchmark::DoNotOptimize(calls);
  state.counters["allocs_per_relay"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NotificationRelayedToTenListeners)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
