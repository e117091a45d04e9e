#include <benchmark/benchmark.h>

#include <random>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/common/input/GameplayInputController.hpp"
#include "orvane/common/input/InputBindings.hpp"
#include "orvane/common/input/InputComponents.hpp"
#include "orvane/common/input/KeyboardInputReceiver.hpp"

namespace {

using namespace orvane::common;

constexpr int kObstacleLayer = 10;
constexpr float kArea = 200.0f;

// A player walking backwards with button 3 held among 2,000 static boxes,
// followed by the third-person camera.
class Scene {
 public:
  Scene() : scope_(world_), script_(world_) {
    EnsureInputComponents();
    world_.Layers().SetLayerName(kObstacleLayer, "Obstacles");
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-kArea * 0.5f, kArea * 0.5f);
    std::uniform_real_distribution<float> size(0.5f, 2.5f);
    for (int i = 0; i < 2000; ++i) {
      engine::Object* o = engine::Object::Create("Box");
      o->SetLayer(kObstacleLayer);
      const float s = size(rng);
      o->GetTransform().SetPosition({pos(rng), s * 0.5f, pos(rng)});
      o->AddComponent<engine::BoxCollider>()->SetSize({s, s, s});
    }
    // A wall right behind the player, so the camera's casts find something.
    engine::Object* wall = engine::Object::Create("Wall");
    wall->SetLayer(kObstacleLayer);
    wall->GetTransform().SetPosition({0, 5, -4});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});

    engine::Object* player = engine::Object::Create("Player");
    player->GetTransform().SetPosition({0, 1, 0});
    player->AddComponent<NetworkCharacterCache>();
    player->AddComponent<CharacterMovementController>();
    engine::Object::Create("Camera Handle", &player->GetTransform())
        ->GetTransform()
        .SetLocalPosition({0, 1.6f, 0});

    engine::Object* cam = engine::Object::Create("Main Camera");
    cam->SetTag(engine::Camera::kMainCameraTag);
    cam->AddComponent<engine::Camera>();
    camera_ = engine::Object::Create("Rig")->AddComponent<ThirdPersonCameraController>();
    camera_->obstacleLayers = engine::LayerSet{engine::LayerMask{1} << kObstacleLayer};

    engine::Object* input = engine::Object::Create("Input");
    input->SetActive(false);
    auto* controller = input->AddComponent<GameplayInputController>();
    controller->cameraController = camera_;
    input->AddComponent<InputBindings>()->inputController = controller;
    keyboard_ = input->AddComponent<KeyboardInputReceiver>();
    keyboard_->button3Axis = "Skill3";
    engine::Input::Of(world_).DefineAxis({"Skill3", engine::Key::None, engine::Key::Alpha3});
    input->SetActive(true);

    script_.HoldAxis("Vertical", -1.0f);
    script_.HoldAxis("Horizontal", 0.3f);
    script_.Hold(engine::Key::Alpha3);
    for (int i = 0; i < 10; ++i) world_.Step(0.02f);
  }

  // One frame of the four: keys, bindings and gameplay input; the follow of
  // the physics step; the placement after the frame.
  void Frame() {
    keyboard_->OnFrame();
    camera_->OnFixedStep();
    camera_->OnLateFrame();
  }
  const ThirdPersonCameraController& Camera() const { return *camera_; }

 private:
  engine::World world_;
  engine::World::Scope scope_;
  engine::ScriptedInput script_;
  KeyboardInputReceiver* keyboard_ = nullptr;
  ThirdPersonCameraController* camera_ = nullptr;
};

void BM_CameraInputFrame(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < 100; ++i) scene.Frame();
  const std::uint64_t before = bench::Allocations();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    scene.Frame();
    ++frames;
  }
  benchmark::DoNotOptimize(scene.Camera().DesiredLocalPosition());
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames ? frames : 1);
  state.counters["obstacle_z"] = scene.Camera().ObstacleDistance();
  state.counters["has_target"] = scene.Camera().target ? 1.0 : 0.0;
}
BENCHMARK(BM_CameraInputFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
