// The movement and state sync of a room: 8 players and 20 animals for 60 s
// of virtual time over the in-process transport, 10 % of the unreliable
// packets lost and 100 ms each way, in a crowded layout (everyone in one
// cell) and a spread one (players apart, in cells that do not see each
// other). Figures: bytes per second per client up and down (paused:1 stops
// the animals' snapshot streams, paused:2 the players' too, so the
// differences are what each kind of sample costs, framing included, and
// paused:2 is the rest: empty stream flags, message headers, pings,
// properties, low-rate events, acknowledgements); the server's CPU
// per client per second; allocations per client frame. Goals: under 4 KB/s
// per client each way, the server under 250 µs of CPU per client per second,
// no allocation per frame in the game's sync code (SyncCodeAllocations).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/RoomPhone.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/network/NetworkSendRateMediator.hpp"
#include "orvane/network/NPCSnapshot.hpp"
#include "orvane/network/NetworkDynamicRateManager.hpp"
#include "orvane/network/NetworkGroupGrid.hpp"
#include "orvane/network/NetworkLowRateSyncManager.hpp"
#include "orvane/network/NetworkNPCMovement.hpp"
#include "orvane/network/NetworkPlayerMovement.hpp"
#include "orvane/network/PlayerGroupManager.hpp"
#include "orvane/network/connection/NetworkCustomTypes.hpp"
#include "rooms/LoopbackNetwork.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"
#include "rooms/RoomServer.hpp"
#include "rooms/Stream.hpp"
#include "rooms/ValueCodec.hpp"

using namespace orvane;

namespace {

constexpr int kPlayers = 8;
constexpr int kAnimals = 20;
constexpr float kDt = 1.0f / 60.0f;
constexpr double kSeconds = 60.0;

struct Phone {
  std::unique_ptr<engine::World> world;
  std::unique_ptr<rooms::RoomClient> client;
  std::vector<network::NetworkPlayerMovement*> players;  // by participant
  std::vector<network::NetworkNPCMovement*> animals;
};

struct Room {
  rooms::LoopbackNetwork net{11};
  std::unique_ptr<rooms::RoomServer> server;
  std::vector<std::unique_ptr<Phone>> phones;
  double serverSeconds = 0;
  std::uint64_t frames = 0;

  void Step() {
    net.Advance(kDt);
    const auto t0 = std::chrono::steady_clock::now();
    server->Update();
    serverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    for (auto& p : phones) p->world->Step(kDt);
    ++frames;
  }
  template <class F>
  bool StepUntil(F done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }
};

template <class T>
T* MakeCopy(Phone& phone, const char* name, int viewId, int owner, bool animal) {
  engine::World::Scope scope(*phone.world);
  engine::Object* o = engine::Object::Create(name);
  auto* view = o->AddComponent<rooms::NetworkViewComponent>();
  view->SetViewID(viewId);
  view->SetOwner(owner);
  if (animal) o->AddComponent<common::NPCInfo>();
  o->AddComponent<common::NetworkCharacterCache>();
  return o->AddComponent<T>();
}

glm::vec3 PlayerSpot(int k, bool crowded) {
  if (crowded) return {100.0f + 3.0f * static_cast<float>(k), 0.0f, 100.0f};
  return {40.0f + 240.0f * static_cast<float>(k % 3), 0.0f, 40.0f + 240.0f * static_cast<float>(k / 3)};
}

std::unique_ptr<Room> MakeRoom(bool crowded) {
  auto room = std::make_unique<Room>();
  rooms::FaultDef faults;
  faults.latency = 0.1;
  faults.loss = 0.1;
  room->net.SetFaults(faults);
  rooms::ServerDef def;
  def.region = "eu";
  room->server = std::make_unique<rooms::RoomServer>(def, room->net.Listen("eu"));
  for (int k = 0; k < kPlayers; ++k) {
    auto phone = std::make_unique<Phone>();
    bench::OpenRoomPhone(room->net, k, phone->world, phone->client);
    room->phones.push_back(std::move(phone));
  }
  room->StepUntil([&] {
    for (auto& p : room->phones)
      if (!p->client->IsConnectedAndReady()) return false;
    return true;
  });
  room->phones[0]->client->CreateRoom("arena", {});
  room->StepUntil([&] { return room->phones[0]->client->InRoom(); });
  for (int k = 1; k < kPlayers; ++k) {
    room->phones[k]->client->JoinRoom("arena");
    room->StepUntil([&] { return room->phones[k]->client->InRoom(); });
  }
  for (auto& phone : room->phones)
    for (int k = 0; k < kPlayers; ++k) {
      const int actor = room->phones[k]->client->LocalActor();
      phone->players.push_back(
          MakeCopy<network::NetworkPlayerMovement>(*phone, "player", actor * 1000 + 1, actor, false));
    }
  // The animals' views are bound here, owned by the room (its master sends them).
  for (auto& phone : room->phones)
    for (int a = 0; a < kAnimals; ++a)
      phone->animals.push_back(MakeCopy<network::NetworkNPCMovement>(*phone, "animal", 101 + a, 0, true));
  for (int k = 0; k < kPlayers; ++k) {
    Phone& phone = *room->phones[k];
    engine::World::Scope scope(*phone.world);
    phone.players[k]->GetTransform().SetPosition(PlayerSpot(k, crowded));
    for (int a = 0; a < kAnimals; ++a)
      phone.animals[a]->GetTransform().SetPosition(PlayerSpot(a % kPlayers, crowded) + glm::vec3(0, 0, 5));
    engine::Object* sync = engine::Object::Create("sync");
    sync->SetActive(false);
    sync->AddComponent<network::NetworkLowRateSyncManager>();
    auto* grid = sync->AddComponent<network::NetworkGroupGrid>();
    grid->rangePerQuality = {40.0f};
    auto* rates = sync->AddComponent<network::NetworkDynamicRateManager>();
    (void)rates;
    sync->AddComponent<gralmok::NetworkSendRateMediator>();
    sync->AddComponent<network::PlayerGroupManager>();
    sync->SetActive(true);
    grid->SetupFromBounds({0, 0, 720, 720});
    // Until the animals' hand-over places them, each animal's view sends in
    // the group of the cell it starts in, as its owner's would.
    for (network::NetworkNPCMovement* animal : phone.animals)
      animal->GetComponent<rooms::NetworkViewComponent>()->SetGroup(
          static_cast<std::uint8_t>(grid->GetMyGroup(animal->GetTransform().Position())));
    network::PlayerGroupManager::Instance()->SetPlayer(
        phone.players[k]->GetComponent<common::CharacterCache>());
  }
  for (int i = 0; i < 300; ++i) room->Step();  // groups and rates settle
  return room;
}

// Every player walks a small circle; the master walks the animals.
void Move(Room& room, double t) {
  for (int k = 0; k < kPlayers; ++k) {
    Phone& phone = *room.phones[k];
    const auto angle = static_cast<float>(t * 0.5 + k);
    phone.players[k]->GetTransform().SetPosition(phone.players[k]->GetTransform().Position() +
                                                 glm::vec3(std::cos(angle), 0, std::sin(angle)) *
                                                     (4.0f * kDt));
  }
  Phone& master = *room.phones[0];
  for (int a = 0; a < kAnimals; ++a) {
    const auto angle = static_cast<float>(t * 0.3 + a);
    auto& transform = master.animals[a]->GetTransform();
    transform.SetPosition(transform.Position() +
                          glm::vec3(std::cos(angle), 0, std::sin(angle)) * (2.0f * kDt));
  }
}

// Which snapshot streams are paused, so that a run's traffic less that of
// the run with all streams shows what the samples cost.
enum class Paused { None = 0, Animals = 1, AnimalsAndPlayers = 2 };

void Pause(Room& room, Paused paused) {
  for (auto& phone : room.phones) {
    if (paused != Paused::None)
      for (network::NetworkNPCMovement* animal : phone->animals) animal->SetPaused(true);
    if (paused == Paused::AnimalsAndPlayers)
      for (network::NetworkPlayerMovement* player : phone->players) player->SetPaused(true);
  }
}

void RoomTraffic(benchmark::State& state) {
  const bool crowded = state.range(0) == 0;
  const auto paused = static_cast<Paused>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Room> room = MakeRoom(crowded);
    Pause(*room, paused);
    const auto before = room->net.GetStats();
    const double serverBefore = room->serverSeconds;
    const std::uint64_t allocationsBefore = bench::Allocations();
    const int frames = static_cast<int>(kSeconds / kDt);
    state.ResumeTiming();
    for (int f = 0; f < frames; ++f) {
      Move(*room, f * kDt);
      room->Step();
    }
    state.PauseTiming();
    const auto& after = room->net.GetStats();
    const double perClient = kPlayers * kSeconds;
    state.counters["up_B/s/client"] =
        static_cast<double>(after.toServerBytes - before.toServerBytes) / perClient;
    state.counters["down_B/s/client"] =
        static_cast<double>(after.toClientBytes - before.toClientBytes) / perClient;
    state.counters["server_us/client/s"] = (room->serverSeconds - serverBefore) * 1e6 / perClient;
    state.counters["allocs/client_frame"] = static_cast<double>(bench::Allocations() - allocationsBefore) /
                                            (static_cast<double>(frames) * kPlayers);
    std::uint64_t sendRate = 0;
    for (auto& p : room->phones) sendRate += static_cast<std::uint64_t>(p->client->SendRate());
    state.counters["mean_send_rate"] = static_cast<double>(sendRate) / kPlayers;
    room.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(RoomTraffic)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"spread", "paused"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The game's sync code alone, one owner and one copy of an animal, without a
// room: the owner samples and writes its batches, the codec both ends of a
// room use encodes them and reads them back into the copy's kept values,
// the copy reads them, moves its buffer on and interpolates. Steady state:
// no allocation.
void SyncCodeAllocations(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  auto make = [](int owner) {
    engine::Object* o = engine::Object::Create("animal");
    o->AddComponent<rooms::NetworkViewComponent>()->SetOwner(owner);
    o->AddComponent<common::NetworkCharacterCache>();
    return o->AddComponent<network::NetworkNPCMovement>();
  };
  network::NetworkNPCMovement* owner = make(0);
  network::NetworkNPCMovement* copy = make(2);
  rooms::Stream out(true);
  rooms::Stream in(false);
  rooms::Value::Array values;
  rooms::CustomTypes types;
  network::NPCSnapshot::RegisterType(types, network::NPCSnapshot::kTypeCode);
  std::vector<std::uint8_t> wire;
  auto frame = [&](int f) {
    owner->GetTransform().SetPosition({static_cast<float>(f) * 0.05f, 0, 0});
    world.Step(kDt);
    if (f % 6 != 0) return;
    out.Reset();
    owner->OnSerializeView(out, {});
    wire.clear();
    rooms::ByteWriter w(wire);
    rooms::ValueCodec::WriteArray(w, out.Values(), &types);
    rooms::ByteReader r(wire.data(), wire.size());
    rooms::ValueCodec::ReadArray(r, values, &types, {});
    in.SetReadValues(std::move(values));
    copy->OnSerializeView(in, {});
    values = std::move(in.MutableValues());
  };
  for (int f = 0; f < 600; ++f) frame(f);
  std::uint64_t allocations = 0;
  std::uint64_t frames = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::Allocations();
    frame(static_cast<int>(600 + frames));
    allocations += bench::Allocations() - before;
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(SyncCodeAllocations);

}  // namespace

BENCHMARK_MAIN();
