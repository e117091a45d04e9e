// The whole game headless on the virtual clock: the shipped gameplay scene
// (the arena, player against player) played by the master of a room on the
// in-process room service, with seven more phones in the room whose players
// the scene builds from their announcements as it builds any remote player,
// and the arena's animals spread over extra spawn areas until about 100
// live in it. After 10 s of settling, 60 s of game time at 60 frames a
// second are measured: wall time per game second (goal: at least 50 times
// faster than real time, on one core), allocations per steady-state frame
// (goal 0) and the frame's cost split by the phases of the world's frame.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/gralmok/OfflineRoomDifficulty.hpp"
#include "bench/support/AllocationCounter.hpp"
#include "bench/support/RoomPhone.hpp"
#include "engine/anim/AnimationComponents.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/ui/UiComponents.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/animals/IRoomSession.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/NPCSpawnAreaList.hpp"
#include "orvane/game/animals/NPCSpawnManager.hpp"
#include "orvane/game/animals/SpawnAreaCulling.hpp"
#include "orvane/game/animals/SpawnAreaCullingData.hpp"
#include "orvane/game/animals/VirtualNPCPack.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"
#include "orvane/game/input/GameInputComponents.hpp"
#include "orvane/game/input/PlayerInitManager.hpp"
#include "orvane/game/progression/PlayerInitRecord.hpp"
#include "orvane/network/connection/NetworkCustomTypes.hpp"
#include "rooms/EmbeddedRooms.hpp"
#include "rooms/RoomClient.hpp"
#include "tests/orvane/game/flow/GameplaySceneRun.hpp"

namespace {

using namespace orvane::gralmok;
using Clock = std::chrono::steady_clock;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kPlayers = 8;
constexpr int kAnimalsWanted = 100;
constexpr double kSettleSeconds = 10.0;
constexpr double kMeasuredSeconds = 60.0;

// The master of the room, playing the difficulty the program's offline room
// plays (every animal type and tier).
class MasterRoomSession final : public IRoomSession {
 public:
  bool Load() {
    auto offline =
        engine::Resources::Load<gralmok::OfflineRoomDifficulty>(gralmok::OfflineRoomDifficulty::PATH);
    if (offline) difficulty_ = offline->difficulty;
    return offline != nullptr;
  }
  bool InRoom() const override { return true; }
  bool IsMasterClient() const override { return true; }
  const RoomDifficulty* GetRoomDifficulty() const override { return &difficulty_; }

 private:
  RoomDifficulty difficulty_;
};

// Wall time between the phases of each frame. The hooks are the first of
// their phases (added before anything else hooks the world), so each share
// runs from one phase's start to the next one's.
class PhaseTimes {
 public:
  static constexpr std::array<const char*, 7> kNames = {
      "messages (room traffic in, sync read)",
      "fixed hooks (movement)",
      "physics step",
      "frame hooks and routines (fighting, animals, interface)",
      "late frame (cameras)",
      "presentation (animation, audio)",
      "end of frame (registration, sends)"};

  explicit PhaseTimes(engine::World& world) {
    Mark(world, engine::Phase::DeliverMessages, 0);
    Mark(world, engine::Phase::BeforeFixedStep, 1);
    Mark(world, engine::Phase::AfterFixedStep, 2);
    Mark(world, engine::Phase::BeforeFrame, 3);
    Mark(world, engine::Phase::AfterFrame, 4);
    Mark(world, engine::Phase::AfterLateFrame, 5);
    Mark(world, engine::Phase::EndOfFrame, 6);
  }
  // Closes the frame's last share; after world.Step.
  void EndFrame() { Close(Clock::now()); }
  void Reset() { totals_.fill(0.0); }
  double Seconds(std::size_t share) const { return totals_[share]; }

 private:
  void Mark(engine::World& world, engine::Phase phase, std::size_t share) {
    world.AddPhaseHook(phase, [this, share] {
      const Clock::time_point now = Clock::now();
      Close(now);
      open_ = share;
      since_ = now;
    });
  }
  void Close(Clock::time_point now) {
    if (open_ < totals_.size()) totals_[open_] += std::chrono::duration<double>(now - since_).count();
    open_ = totals_.size();
  }

  std::array<double, kNames.size()> totals_{};
  std::size_t open_ = kNames.size();
  Clock::time_point since_;
};

int LiveAnimals() {
  int count = 0;
  for (NPCSpawnArea* area : NPCSpawnAreaList::Instance()->GetSpawnAreas())
    if (area && area->Pack()) count += static_cast<int>(area->Pack()->Members().size());
  return count;
}

// Spawn areas beside the arena's own four, which hold far fewer than 100
// animals: a grid over the arena floor inside its walls, every tier in turn.
// They join the spawn manager's lists as the scene's own areas do when the
// room's difficulty is known.
void AddSpawnAreas(int count) {
  constexpr int kSide = 8;
  constexpr float kSpacing = 4.5f;
  for (int i = 0; i < count; ++i) {
    engine::Object* o = engine::Object::Create("BenchSpawnArea" + std::to_string(i));
    const float x = (static_cast<float>(i % kSide) - 3.5f) * kSpacing;
    const float z = (static_cast<float>((i / kSide) % kSide) - 3.5f) * kSpacing;
    o->GetTransform().SetPosition({x, 0.0f, z});
    o->SetActive(false);  // the area registers once it has its id and tier
    auto* area = o->AddComponent<NPCSpawnArea>();
    area->SetID(4 + i);  // ids index the area list: after the arena's 0 to 3
    area->SetTier(i % 4);
    area->SetRadius(2.0f, 4.0f);
    o->SetActive(true);
  }
  // The arena's baked culling knows its own four areas only: every field of
  // the bench's sees every area within the arena's range, member by member.
  auto culling = std::make_shared<SpawnAreaCullingData>();
  const SpawnAreaCullingData* baked = SpawnAreaCulling::Instance()->GetData();
  const SpawnAreaCullingPreset preset = baked ? baked->preset() : SpawnAreaCullingPreset{};
  const CullingBounds bounds{.x = -20.0f, .y = -20.0f, .width = 40.0f, .height = 40.0f};
  culling->Setup(preset, bounds, bounds);
  std::vector<std::int32_t> all;
  std::vector<std::int32_t> perTier(4, 0);
  for (NPCSpawnArea* area : NPCSpawnAreaList::Instance()->GetSpawnAreas()) {
    if (!area) continue;
    all.push_back(area->ID());
    ++perTier[static_cast<std::size_t>(area->Tier())];
  }
  for (int y = 0; y < culling->height(); ++y)
    for (int x = 0; x < culling->width(); ++x) culling->SetField(x, y, {}, all);
  culling->SetMaxSeenSpawnAreas(perTier);
  SpawnAreaCulling::Instance()->SetData({engine::AssetRef<SpawnAreaCullingData>(culling)});

  NPCSpawnManager* spawns = NPCSpawnManager::Instance();
  // Eight players in a 40 m arena: at the scene's 20 m no area is ever far
  // enough from a player to respawn in.
  spawns->minDistanceFromSpawn = 4.0f;
  spawns->InitializeAreas();
  // The master filled the arena's areas on its first frame as master; the
  // new ones it fills now, as it would any area it had not filled yet.
  spawns->SpawnMissingPacks();
}

struct Phone {
  std::unique_ptr<engine::World> world;
  std::unique_ptr<rooms::RoomClient> client;
};

void BM_WholeGame(benchmark::State& state) {
  const int extraAreas = static_cast<int>(state.range(0));
  for (auto _ : state) {
    engine::World world(engine::WorldDef{.name = "client", .clock = engine::ClockKind::Virtual});
    PhaseTimes phases(world);
    engine::World::Scope scope(world);
    // As the program starts a client: component kinds, project settings,
    // settings in memory, the room service in the process and its client.
    engine::RegisterAnimationComponents();
    engine::RegisterAudioComponents();
    engine::RegisterRenderComponents();
    engine::ui::RegisterComponents();
    EnsureGameInputComponents();
    engine::ProjectSettings::Load(world);
    world.Service<engine::StoredSettings>();
    rooms::EmbeddedRooms service;
    service.AttachToWorld(world);
    auto client = std::make_unique<rooms::RoomClient>(service.ClientDefFor("local", "local"));
    client->AttachToWorld(world);
    engine::Object* types = engine::Object::Create("types");
    types->AddComponent<orvane::network::NetworkCustomTypes>();
    types->KeepAcrossSceneLoads();
    MasterRoomSession session;
    if (!session.Load()) {
      state.SkipWithError("no offline room difficulty");
      return;
    }
    IRoomSession::Install(&session);

    std::vector<Phone> phones(kPlayers - 1);
    auto step = [&] {
      world.Step(kDt);
      phases.EndFrame();
      for (Phone& p : phones) p.world->Step(kDt);
    };
    auto stepUntil = [&](auto done) {
      for (int i = 0; i < 1200 && !done(); ++i) step();
      return done();
    };
    client->ConnectToRegion("eu", "1");
    for (std::size_t k = 0; k < phones.size(); ++k)
      bench::OpenRoomPhone(service.Network(), static_cast<int>(k) + 1, phones[k].world, phones[k].client);
    bool ready = stepUntil([&] {
      if (!client->IsConnectedAndReady()) return false;
      for (Phone& p : phones)
        if (!p.client->IsConnectedAndReady()) return false;
      return true;
    });
    ready = ready && client->CreateRoom("arena", {}) && stepUntil([&] { return client->InRoom(); });
    for (Phone& p : phones)
      ready = ready && p.client->JoinRoom("arena") && stepUntil([&] { return p.client->InRoom(); });
    if (!ready) {
      state.SkipWithError("the room did not fill");
      IRoomSession::Install(nullptr);
      return;
    }

    if (!orvane::gralmok::testing::PlayGameplayScene(world, GameMode::pvp, kDt, 600)) {
      state.SkipWithError("no local player");
      IRoomSession::Install(nullptr);
      return;
    }
    AddSpawnAreas(extraAreas);
    // The other phones' players, as their announcements would build them.
    std::vector<PlayerInitManager*> playerInits;
    engine::FindAll<PlayerInitManager>(playerInits);
    if (playerInits.empty()) {
      state.SkipWithError("the scene has no player set-up");
      IRoomSession::Install(nullptr);
      return;
    }
    PlayerInitManager* players = playerInits.front();
    int others = 0;
    for (std::size_t k = 0; k < phones.size(); ++k) {
      PlayerInitRecord record;
      record.ownerId = phones[k].client->LocalActor();
      record.viewId = record.ownerId * 1000 + 1;
      const float angle = 0.8f * static_cast<float>(k);
      record.position = {6.0f * std::cos(angle), 0.0f, 6.0f * std::sin(angle)};
      record.name = "phone" + std::to_string(k + 1);
      if (players->InitializeOtherPlayer(record)) ++others;
    }

    for (double t = 0.0; t < kSettleSeconds; t += kDt) step();
    phases.Reset();
    double phoneSeconds = 0.0;
    int minAnimals = LiveAnimals(), maxAnimals = minAnimals;
    bench::TraceAllocationsFromEnv();
    const std::uint64_t allocationsBefore = bench::Allocations();
    const Clock::time_point start = Clock::now();
    long frames = 0;
    for (double t = 0.0; t < kMeasuredSeconds; t += kDt, ++frames) {
      world.Step(kDt);
      phases.EndFrame();
      const Clock::time_point phonesStart = Clock::now();
      for (Phone& p : phones) p.world->Step(kDt);
      phoneSeconds += std::chrono::duration<double>(Clock::now() - phonesStart).count();
      const int animals = LiveAnimals();
      minAnimals = std::min(minAnimals, animals);
      maxAnimals = std::max(maxAnimals, animals);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double allocations = static_cast<double>(bench::Allocations() - allocationsBefore);
    bench::TraceAllocations(0);  // only the measured frames' allocations are traced
    const double gameWall = wall - phoneSeconds;

    std::vector<orvane::common::CharacterCache*> characters;
    engine::FindAll<orvane::common::CharacterCache>(characters);
    int packs = 0;
    for (NPCSpawnArea* area : NPCSpawnAreaList::Instance()->GetSpawnAreas())
      packs += area && area->Pack() ? 1 : 0;
    state.counters["spawn_areas"] = static_cast<double>(NPCSpawnAreaList::Instance()->GetSpawnAreas().size());
    state.counters["packs"] = packs;
    state.counters["players"] = static_cast<double>(1 + others);
    state.counters["characters"] = static_cast<double>(characters.size());
    state.counters["animals_min"] = minAnimals;
    state.counters["animals_max"] = maxAnimals;
    state.counters["objects"] = static_cast<double>(world.Objects().ObjectCount());
    state.counters["game_ms_per_game_s"] = 1000.0 * gameWall / kMeasuredSeconds;
    state.counters["times_real_time"] = kMeasuredSeconds / gameWall;
    state.counters["phones_ms_per_game_s"] = 1000.0 * phoneSeconds / kMeasuredSeconds;
    state.counters["allocs_per_frame"] = allocations / static_cast<double>(frames);
    std::printf(
        "\nwhole game, %ld frames: %.2f ms of wall time per game second (%.1fx real time; goal 50x)\n",
        frames, 1000.0 * gameWall / kMeasuredSeconds, kMeasuredSeconds / gameWall);
    std::printf("allocations per steady-state frame: %.1f (goal 0); animals %d to %d, players %d\n",
                allocations / static_cast<double>(frames), minAnimals, maxAnimals, 1 + others);
    for (std::size_t i = 0; i < PhaseTimes::kNames.size(); ++i)
      std::printf("  %-58s %8.1f us per frame\n", PhaseTimes::kNames[i],
                  1e6 * phases.Seconds(i) / static_cast<double>(frames));

    client->Disconnect();
    IRoomSession::Install(nullptr);
  }
}
BENCHMARK(BM_WholeGame)->Arg(36)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
