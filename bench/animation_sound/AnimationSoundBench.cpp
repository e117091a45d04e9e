#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/AdjustToSlopes.hpp"
#include "orvane/common/characters/CharacterAnimationController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterComponents.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"
#include "orvane/common/characters/IMovementController.hpp"

namespace {

using namespace orvane;

constexpr int kCharacters = 500;
constexpr int kPlaybacks = 200;
constexpr float kFrame = 1.0f / 60.0f;

// Walks its character round a circle (or keeps it standing) and reports the
// velocity, as a mover would.
class CircleWalker : public engine::Component, public common::IMovementController {
 public:
  float speed = 0.0f;
  float radius = 6.0f;
  glm::vec3 centre{0.0f};
  float angle = 0.0f;

  void OnFrame() override {
    if (speed <= 0.0f) return;
    const float dt = GetWorld().GetTime().deltaTime;
    const glm::vec3 before = GetTransform().Position();
    angle += speed / radius * dt;
    GetTransform().SetPosition(centre + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * radius);
    velocity_ = (GetTransform().Position() - before) / dt;
  }
  glm::vec3 Velocity() const override { return velocity_; }
  void SetVelocity(const glm::vec3& v) override { velocity_ = v; }
  bool IsGrounded() const override { return true; }
  void Stop() override { speed = 0.0f; }
  void SetInput(float, float) override {}
  bool MovementEnabled() const override { return true; }
  void SetMovementEnabled(bool) override {}
  float Speed() const override { return speed; }
  void SetSpeed(float s) override { speed = s; }
  float AngularSpeed() const override { return 0.0f; }
  void SetAngularSpeed(float) override {}
  float ForwardInput() const override { return 0.0f; }
  float RotationInput() const override { return 0.0f; }
  float Rotation() const override { return 0.0f; }
  void SetRotation(float) override {}

 private:
  glm::vec3 velocity_{0.0f};
};

// 500 wolves on a floor with a ramp, half walking and half standing, each
// animated, aligned to the ground and calling now and then, and 200 timed
// playbacks on sources of their own that the sound manager counts down.
class Meadow {
 public:
  Meadow() : scope_(world_) {
    world_.Service<engine::StoredSettings>();
    common::EnsureCharacterComponents();
    engine::Object* floor = engine::Object::Create("Floor");
    floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
    engine::Object* ramp = engine::Object::Create("Ramp");
    ramp->GetTransform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    ramp->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 0.5f, 200.0f});

    auto controller = engine::Resources::Load<engine::AnimatorController>("Animation/CharacterAnimator");
    auto data = engine::Resources::Load<common::SpecificCharacterData>("Characters/WolfData");
    for (int i = 0; i < kCharacters; ++i) AddWolf(i, controller, data);

    manager_ = common::SoundManager::Instance();
    auto clip = engine::AudioClip::Make("Drone", 1.0e6f);
    for (int i = 0; i < kPlaybacks; ++i) {
      auto* source = engine::Object::Create("Speaker")->AddComponent<engine::AudioSource>();
      manager_->PlaySound(clip, source, common::AudioType::SOUND, 1, 1.0e6f, true);
    }
  }
  void Frame() {
    world_.Step(kFrame);
    // What the platform records for tests would grow without bound.
    engine::AudioSystem::Of(world_).ClearHistory();
  }
  std::size_t Playbacks() const { return manager_->PlaybackCount(); }

 private:
  void AddWolf(int i, const std::shared_ptr<engine::AnimatorController>& controller,
               const std::shared_ptr<common::SpecificCharacterData>& data) {
    engine::Object* wolf = engine::Object::Create("Wolf");
    wolf->SetActive(false);
    const float x = static_cast<float>(i % 25) * 14.0f - 170.0f;
    const float z = static_cast<float>(i / 25) * 14.0f - 140.0f;
    wolf->GetTransform().SetPosition({x, 0.0f, z});
    wolf->AddComponent<common::CharacterCache>();
    auto* initializer = wolf->AddComponent<common::CharacterInitializer>();
    auto* walker = wolf->AddComponent<CircleWalker>();
    walker->centre = {x, 0.0f, z};
    walker->speed = i % 2 == 0 ? 3.0f : 0.0f;
    engine::Object* model = engine::Object::Create("Model", &wolf->GetTransform());
    model->AddComponent<engine::Animator>()->SetController(controller);
    auto* slopes = wolf->AddComponent<common::AdjustToSlopes>();
    slopes->model = &model->GetTransform();
    slopes->groundLayers.bits = 1;
    for (float pz : {0.25f, 0.0f, -0.25f}) {
      engine::Transform* probe = &engine::Object::Create("Probe", &wolf->GetTransform())->GetTransform();
      probe->SetLocalPosition({0.0f, 0.3f, pz});
      slopes->probes.emplace_back(probe);
    }
    wolf->AddComponent<common::CharacterAnimationController>()->specialIdleAnimations = {
        {"IdleSniffStart", "IdleSniffEnd", 2.0f}};
    auto* voice = wolf->AddComponent<engine::AudioSource>();
    wolf->AddComponent<common::CharacterSounds>()->characterAudioSource = voice;
    wolf->SetActive(true);
    initializer->Initialize(data);
  }

  engine::World world_;
  engine::World::Scope scope_;
  common::SoundManager* manager_ = nullptr;
};

void BM_FiveHundredCharactersAnimatedAlignedAndHeard(benchmark::State& state) {
  Meadow meadow;
  // Long enough for every buffer to reach its size: calls, idles, samplings.
  for (int i = 0; i < 40 * 60; ++i) meadow.Frame();
  const std::uint64_t before = bench::Allocations();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    meadow.Frame();
    ++frames;
  }
  const std::uint64_t allocations = bench::Allocations() - before;
  state.counters["characters"] = kCharacters;
  state.counters["playbacks"] = static_cast<double>(meadow.Playbacks());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_FiveHundredCharactersAnimatedAlignedAndHeard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
