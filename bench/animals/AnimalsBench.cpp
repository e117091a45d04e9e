#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/nav/Navigation.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "orvane/common/characters/AIBehaviorMappings.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/labels/InGameLabelController.hpp"
#include "orvane/common/labels/InGameLabelFactory.hpp"
#include "orvane/game/animals/GralGameDifficultyProvider.hpp"
#include "orvane/game/animals/GralSpecificCharacterDataProvider.hpp"
#include "orvane/game/animals/IRoomSession.hpp"
#include "orvane/game/animals/NPCInstanceActivator.hpp"
#include "orvane/game/animals/NPCInstanceController.hpp"
#include "orvane/game/animals/NPCInstancePool.hpp"
#include "orvane/game/animals/NPCPackFactory.hpp"
#include "orvane/game/animals/NPCSpawnArea.hpp"
#include "orvane/game/animals/SpawnAreaCulling.hpp"
#include "orvane/tools/SpawnAreaCullingBaker.hpp"

namespace {

using namespace orvane;
using namespace orvane::gralmok;

constexpr int kColumns = 20;
constexpr int kRows = 15;  // 300 areas
// Close enough that about 60 animals are within the 40 m activation range of
// a player walking along the middle row.
constexpr float kSpacing = 16.0f;
constexpr int kPackSize = 3;  // 900 animals
constexpr float kFrame = 1.0f / 60.0f;
// The player runs up and down the middle row, 40 m clear of the map's ends.
constexpr float kWalkLength = kColumns * kSpacing - 80.0f;
constexpr float kWalkSpeed = 5.0f;
constexpr float kRoundTripSeconds = 2.0f * kWalkLength / kWalkSpeed;

// A room outside the network: nothing is decided here, the packs are put
// down by the benchmark itself.
struct NoRoom : IRoomSession {
  bool InRoom() const override { return false; }
  bool IsMasterClient() const override { return false; }
  const RoomDifficulty* GetRoomDifficulty() const override { return nullptr; }
};

// 300 spawn areas of three rabbits each (900 animals) on a navigation mesh,
// culled at 40 m, and a player walking across them. The game's scenes have
// a label controller for the floating labels over characters; a world
// without one (as here by default) is where each animal's label routine asks
// every frame for a controller that is not there.
class AnimalMap {
 public:
  explicit AnimalMap(bool withLabelController = false) : scope_(world_) {
    engine::ProjectSettings::Load(world_);
    IRoomSession::Install(&room_);
    if (withLabelController) {
      engine::Object* labels = engine::Object::Create("Labels");
      labels->AddComponent<common::InGameLabelFactory>();
      labels->AddComponent<common::InGameLabelController>();
    }
    engine::Object* floor = engine::Object::Create("Floor");
    floor->GetTransform().SetPosition({kColumns * kSpacing * 0.5f, -0.5f, kRows * kSpacing * 0.5f});
    auto* box = floor->AddComponent<engine::BoxCollider>();
    box->SetSize({kColumns * kSpacing + 20.0f, 1.0f, kRows * kSpacing + 20.0f});
    box->navigationStatic = true;
    engine::Object* animals = engine::Object::Create("Animals");
    animals->SetActive(false);
    animals->AddComponent<GralSpecificCharacterDataProvider>();
    animals->AddComponent<GralGameDifficultyProvider>()->SetNpcsByTier(
        {std::vector<std::string>{"Rabbit"}, {}, {}, {}});
    animals->AddComponent<common::AIBehaviorMappings>()->behaviors = {
        engine::AssetRef<bt::TreeAsset>(engine::Resources::Load<bt::TreeAsset>("AI/Wander"))};
    std::vector<SpawnAreaCullingBaker::Area> baked;
    for (int z = 0; z < kRows; ++z)
      for (int x = 0; x < kColumns; ++x) {
        const int id = x + z * kColumns;
        engine::Object* o = engine::Object::Create("Area");
        const glm::vec2 at{(x + 0.5f) * kSpacing, (z + 0.5f) * kSpacing};
        o->GetTransform().SetPosition({at.x, 0.0f, at.y});
        o->SetActive(false);
        auto* area = o->AddComponent<NPCSpawnArea>();
        area->id = id;
        area->radius = 4.0f;
        area->extendedRadius = 6.0f;
        o->SetActive(true);
        baked.push_back({id, 0, at, 6.0f});
        areas_.push_back(area);
      }
    auto data =
        SpawnAreaCullingBaker::Bake({10.0f, 40.0f}, {0, 0, kColumns * kSpacing, kRows * kSpacing}, baked);
    animals->AddComponent<SpawnAreaCulling>()->SetData({engine::AssetRef<SpawnAreaCullingData>(data)});
    animals->AddComponent<NPCInstancePool>()->npcCoreTemplate =
        engine::AssetRef<engine::Template>(engine::Resources::Load<engine::Template>("Characters/NPCCore"));
    // The mesh is built from the bodies, which take their sizes at a sync.
    engine::Physics::Of(world_).SyncTransforms();
    if (!engine::Navigation::Of(world_).BuildFromScene({})) std::abort();
    for (NPCSpawnArea* area : areas_) area->SetPack(NPCPackFactory::CreatePack("Rabbit", kPackSize, false));
    animals->AddComponent<NPCInstanceActivator>();
    animals->AddComponent<NPCInstanceController>();
    animals->SetActive(true);
    FillPool();
    engine::Object* player = engine::Object::Create("Player");
    player->AddComponent<common::CharacterCache>();
    player_ = &player->GetTransform();
    // The game always has a main camera, following the player, which the
    // animals' level-of-detail groups measure from; without one they search
    // for it at every update.
    engine::Object* camera = engine::Object::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    camera->GetTransform().SetParent(player_, false);
    camera->GetTransform().SetLocalPosition({0.0f, 3.0f, -6.0f});
    MovePlayer(0.0f);
    world_.Step(0.0f);
  }
  ~AnimalMap() { IRoomSession::Install(nullptr); }

  // The pool's own prewarm holds about a third of the animals that can be
  // seen at once; here it holds them all, and they all come alive together
  // once, so no rare peak of the walk makes a new instance, or a new frame
  // of the routines an instance starts as it comes alive, in the measured
  // frames.
  void FillPool() {
    NPCInstancePool* pool = NPCInstancePool::Instance();
    std::vector<engine::Object*> taken;
    const int most = kPackSize * SpawnAreaCulling::Instance()->GetMaxSeenSpawnAreas(0);
    for (int i = 0; i < most; ++i)
      if (engine::Object* instance = pool->Acquire("Rabbit")) taken.push_back(instance);
    for (engine::Object* instance : taken) instance->SetActive(true);
    world_.Step(kFrame);
    for (engine::Object* instance : taken) pool->Release(instance);
  }

  // Up and down the middle of the map at a run, 5 m/s.
  void MovePlayer(float seconds) {
    const float s = std::fmod(seconds * kWalkSpeed, 2.0f * kWalkLength);
    player_->SetPosition(
        {40.0f + (s < kWalkLength ? s : 2.0f * kWalkLength - s), 0.0f, kRows * kSpacing * 0.5f});
  }
  void Frame() {
    time_ += kFrame;
    MovePlayer(time_);
    world_.Step(kFrame);
  }

  engine::World world_;
  engine::World::Scope scope_;
  NoRoom room_;
  std::vector<NPCSpawnArea*> areas_;
  engine::Transform* player_ = nullptr;
  float time_ = 0.0f;
};

// One frame of the whole animal side: activation five times a second,
// state copies, and the active animals' trees and movement (goal: under
// 0.6 ms, with or without a label controller in the world).
void BM_AnimalsFrameWithThePlayerWalking(benchmark::State& state, bool withLabelController) {
  AnimalMap map(withLabelController);
  // A whole walk up and down first, so every instance the walk needs exists.
  for (int i = 0; i < static_cast<int>(kRoundTripSeconds / kFrame) + 60; ++i) map.Frame();
  std::uint64_t frames = 0;
  std::size_t activeSum = 0;
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    map.Frame();
    activeSum += NPCInstanceActivator::Instance()->GetActiveVNPCs().size();
    ++frames;
  }
  const std::uint64_t allocations = bench::Allocations() - before;
  state.counters["active"] = static_cast<double>(activeSum) / static_cast<double>(frames);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK_CAPTURE(BM_AnimalsFrameWithThePlayerWalking, without_label_controller, false)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(10.0);
BENCHMARK_CAPTURE(BM_AnimalsFrameWithThePlayerWalking, with_label_controller, true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(10.0);

// One activation pass with the player standing among the animals.
void BM_ActivationRefresh(benchmark::State& state) {
  AnimalMap map;
  for (int i = 0; i < 30; ++i) map.Frame();
  NPCInstanceActivator* activator = NPCInstanceActivator::Instance();
  std::uint64_t passes = 0;
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    activator->RefreshActiveSet();
    ++passes;
  }
  // Read before the counters are written: their map allocates.
  const std::uint64_t allocations = bench::Allocations() - before;
  state.counters["active"] = static_cast<double>(activator->GetActiveVNPCs().size());
  state.counters["allocs_per_pass"] = static_cast<double>(allocations) / static_cast<double>(passes);
}
BENCHMARK(BM_ActivationRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
