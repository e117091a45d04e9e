/*
 * Measures a whole world frame with many detail groups and short-lived effects in it. Field builds
 * the scene once, and each call to its Frame moves the camera, starts the effects, steps the world
 * and then stops those effects, so the pool gets its copies back before the next frame. The
 * benchmark first runs frames untimed until the scene has settled, then reports time and heap
 * allocations per frame.
 */
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Renderer.hpp"
#include "orvane/common/presentation/LODGroup.hpp"
#include "orvane/common/presentation/ParticleManager.hpp"
#include "orvane/common/presentation/QualityController.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"

namespace {

using namespace orvane;

constexpr int kGroups = 2000;
constexpr int kEffectsPerFrame = 100;
constexpr float kFrame = 1.0f / 60.0f;

// 2,000 detail groups of three models each checking the camera 4 times a
// second, scattered over 200 m, while a camera circles among them, and 100
// pooled effects played and stopped each frame. The shipped quality levels
// give the distances and the particle variants.
class Field {
 public:
  Field() : scope_(world_) {
    // The project settings are loaded before a quality level is selected and the controller is
    // first asked for, since the levels come from them.
    engine::ProjectSettings::Load(world_);
    common::SettingsPrefsManager::setSelectedQuality(3);
    quality::QualityController::Instance();
    camera_ = engine::Object::Create("Main Camera")->AddComponent<engine::Camera>();
    camera_->GetObject().SetTag(engine::Camera::kMainCameraTag);
    engine::Random& random = world_.GetRandom();
    for (int i = 0; i < kGroups; ++i) {
      engine::Object* o = engine::Object::Create("group");
      // The object stays inactive while it is put together and is switched on only when the
      // preset, the refresh rate and all three models are set, so the group doesn't start half
      // configured.
      o->SetActive(false);
      o->GetTransform().SetPosition({random.Range(-100.0f, 100.0f), 0.0f, random.Range(-100.0f, 100.0f)});
      auto* group = o->AddComponent<quality::LODGroup>();
      group->preset = quality::LODPresetType::Medium;
      group->refreshRate = 4.0f;
      for (int m = 0; m < 3; ++m)
        group->lodModels.emplace_back(
            engine::Object::Create("model", &o->GetTransform())->AddComponent<engine::Renderer>());
      o->SetActive(true);
    }
    particles_ = quality::ParticleManager::Instance();
    effect_ = particles_->GetTemplate("Particles/FrostBurst");
    target_ = &engine::Object::Create("target")->GetTransform();
    // Room for a full frame of effects, so that filling the list never allocates and adds nothing
    // to allocs_per_frame.
    playing_.reserve(kEffectsPerFrame);
  }
  void Frame() {
    // At 0.01 radians a frame and a radius of 60, the camera moves about 0.6 a frame and closes a
    // circle in about 628 frames, so its distances to the groups keep changing.
    const float angle = static_cast<float>(frame_++) * 0.01f;
    camera_->GetTransform().SetPosition({60.0f * std::cos(angle), 2.0f, 60.0f * std::sin(angle)});
    for (int i = 0; i < kEffectsPerFrame; ++i)
      playing_.push_back(particles_->PlayParticles(effect_, target_, 1.0f, true, true));
    world_.Step(kFrame);
    // Stopping comes after the step, so the effects are live while the world advances; clearing
    // the list afterwards keeps its capacity.
    for (quality::ParticleReusable* p : playing_) particles_->StopParticles(p);
    playing_.clear();
  }

 private:
  // world_ has to stay above scope_, which is built from it and must be destroyed first.
  engine::World world_;
  engine::World::Scope scope_;
  engine::Camera* camera_ = nullptr;
  quality::ParticleManager* particles_ = nullptr;
  quality::ParticleReusable* effect_ = nullptr;
  engine::Transform* target_ = nullptr;
  std::vector<quality::ParticleReusable*> playing_;
  int frame_ = 0;
};

void BM_DetailGroupsAndPooledEffects(benchmark::State& state) {
  Field field;
  // Two seconds: every group has checked, the pool holds its hundred copies
  // and their particle buffers have grown.
  for (int i = 0; i < 120; ++i) field.Frame();
  const std::uint64_t before = bench::Allocations();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    field.Frame();
    ++frames;
  }
  // Read before the counters are filled in, because adding entries to them can allocate too.
  const std::uint64_t allocations = bench::Allocations() - before;
  state.counters["groups"] = kGroups;
  state.counters["effects_per_frame"] = kEffectsPerFrame;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_DetailGroupsAndPooledEffects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
