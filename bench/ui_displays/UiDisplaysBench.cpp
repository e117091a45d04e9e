// The in-play displays for one frame: 100 animal panels (fade, facing, scale,
// trailing bar, name routine), 8 other players' panels and the heads-up
// display, with the camera moving (goal: under 20 us a frame, no
// allocation), and one pooled floating label taken, shown, hidden and given
// back (goal: under 1 us, no allocation once the pool is warm).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiComponents.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/labels/InGameLabelFactory.hpp"
#include "orvane/game/animals/NPCLevelController.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Another phone's player: its panel is not stripped.
class RemoteCharacter : public orvane::common::CharacterCache {
 public:
  bool IsMine() const override { return false; }
};

engine::Object* Camera() {
  engine::Object* camera = engine::Object::Create("Camera");
  camera->SetTag(engine::Camera::kMainCameraTag);
  camera->AddComponent<engine::Camera>();
  return camera;
}

void BM_DisplaysFrame(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::ui::RegisterComponents();
  engine::Object* camera = Camera();
  for (int i = 0; i < 100; ++i) {
    engine::Object* a = engine::Object::Create("animal");
    a->SetActive(false);
    // Spread from 1 to 30 units: some near, most in range, some beyond.
    a->GetTransform().SetPosition({static_cast<float>(i % 10) * 3.0f - 13.5f, 0.0f, 1.0f + (i / 10) * 3.0f});
    a->AddComponent<orvane::common::NPCInfo>()->displayName = "Wolf";
    a->AddComponent<orvane::gralmok::NPCLevelController>();
    a->AddComponent<orvane::common::HealthController>();
    a->AddComponent<orvane::gralmok::MightProvider>();
    a->AddComponent<orvane::common::CharacterCache>();
    a->SetActive(true);
    engine::InstantiateTemplate("UI/Overhead/AnimalCanvas", &a->GetTransform());
  }
  auto& rpg = orvane::gralmok::PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  for (int i = 0; i < 8; ++i) {
    engine::Object* p = engine::Object::Create("player");
    p->SetActive(false);
    p->GetTransform().SetPosition({static_cast<float>(i) * 2.0f - 7.0f, 0.0f, 10.0f});
    p->AddComponent<orvane::gralmok::PlayerInfo>()->Initialize(&rpg);
    p->AddComponent<orvane::common::HealthController>();
    p->AddComponent<orvane::gralmok::MightProvider>();
    p->AddComponent<RemoteCharacter>();
    p->SetActive(true);
    engine::InstantiateTemplate("UI/Overhead/PlayerCanvas", &p->GetTransform());
  }
  engine::InstantiateTemplate("UI/HUD/GameplayHUD");
  for (int i = 0; i < 120; ++i) world.Step(kFrame);  // faded in, names written, bars settled

  float sway = 0.0f;
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    sway += 0.01f;
    camera->GetTransform().SetPosition({std::sin(sway), 1.5f, -0.5f});
    world.Step(kFrame);
    ++n;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
}
BENCHMARK(BM_DisplaysFrame)->Unit(benchmark::kMicrosecond);

void BM_PooledLabelShownAndHidden(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::ui::RegisterComponents();
  Camera();
  engine::Object* head = engine::Object::Create("Head");
  head->GetTransform().SetPosition({0.0f, 1.5f, 8.0f});
  auto* factory = engine::Object::Create("Labels")->AddComponent<orvane::common::InGameLabelFactory>();
  auto once = [&] {
    orvane::common::InGameLabelReusable* label =
        factory->GetLabel(orvane::common::InGameLabelType::DamageOther);
    label->TransformCache().SetParent(&head->GetTransform(), true);
    label->Show("-125");
    label->Hide();
    factory->ReleaseLabel(label);
  };
  for (int i = 0; i < 4; ++i) once();  // the pool and the text's buffer are warm
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    once();
    // Frames go on meanwhile, as in play: the stopped facing routines' frame
    // waits are dropped there.
    if (++n % 100 == 0) world.Step(kFrame);
  }
  state.counters["allocs_per_label"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
}
BENCHMARK(BM_PooledLabelShownAndHidden)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
