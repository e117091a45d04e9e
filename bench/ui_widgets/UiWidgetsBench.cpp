// Heads-up widgets per frame: a radar over 8 players and 100 animals, its
// once-a-second visibility pass included (goal: under 15 us a frame, no
// allocation once the icons exist), and one chat line composed into the
// chat view's slots (goal: under 2 us; the slots' texts keep their capacity).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/game/ui/ChatView.hpp"
#include "orvane/game/ui/Radar.hpp"

namespace {

using orvane::gralmok::ChatView;
using orvane::gralmok::Radar;

// The object is switched off before its components go on and is never switched on here, so it
// serves the radar as a pattern for icons instead of being an active icon itself.
orvane::quality::ImageReusable* Icon() {
  engine::Object* o = engine::Object::Create("AnimalIcon");
  o->SetActive(false);
  o->AddComponent<engine::ui::RectTransform>();
  o->AddComponent<engine::ui::Image>();
  return o->AddComponent<orvane::quality::ImageReusable>();
}

// One iteration is one 1/60 s frame of the whole world, so the cost of a once-a-second pass is
// averaged over about 60 iterations and does not show as a spike.
void BM_RadarFrame(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  constexpr float kFrame = 1.0f / 60.0f;
  for (int i = 0; i < 8; ++i) {
    engine::Object* p = engine::Object::Create("player");
    p->GetTransform().SetPosition({static_cast<float>(i * 12 - 40), 0.0f, static_cast<float>(i * 7)});
    p->AddComponent<orvane::common::CharacterCache>();
  }
  for (int i = 0; i < 100; ++i) {
    engine::Object* a = engine::Object::Create("animal");
    // 37 and 53 share no factor with 160, so the 100 animals get 100 different x and 100 different
    // z values between -80 and 79, the same in every run. Animal 5 stands at x = 185 % 160 - 80 =
    // -55 and z = 265 % 160 - 80 = 25. The spread reaches past the radar's range of 50.
    a->GetTransform().SetPosition(
        {static_cast<float>((i * 37) % 160 - 80), 0.0f, static_cast<float>((i * 53) % 160 - 80)});
    a->AddComponent<orvane::common::NPCInfo>()->tier = i % 4;
    a->AddComponent<orvane::common::HealthController>();
    a->AddComponent<orvane::common::CharacterCache>();
  }
  engine::Object* map = engine::Object::Create("Radar");
  // Kept inactive until radarRange and npcPrefab are set, so the radar does not start up with its
  // defaults.
  map->SetActive(false);
  map->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({170.0f, 170.0f});
  auto* radar = map->AddComponent<Radar>();
  radar->radarRange = 50.0f;
  radar->npcPrefab = Icon();
  map->SetActive(true);
  // 180 frames are three seconds of game time, enough for the once-a-second pass to have run
  // before allocations are counted.
  for (int i = 0; i < 180; ++i) world.Step(kFrame);  // characters registered, icons made

  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    world.Step(kFrame);
    ++n;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
}
BENCHMARK(BM_RadarFrame)->Unit(benchmark::kMicrosecond);

void BM_ChatLineComposed(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* o = engine::Object::Create("Chat");
  // The view becomes active only once its six line texts are in place; the loop below reads the
  // last of them, index 5.
  o->SetActive(false);
  auto* view = o->AddComponent<ChatView>();
  for (int i = 0; i < 6; ++i)
    view->chatLines.emplace_back(
        engine::Object::Create("line", &o->GetTransform())->AddComponent<engine::ui::Text>());
  o->SetActive(true);
  const engine::Color name{0.0f, 1.0f, 0.376f, 1.0f};
  const engine::Color message{1.0f, 0.97f, 0.89f, 1.0f};
  // Nothing warms the slots up first, so growth of their texts in the first calls is counted too
  // and is spread over all n lines.
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    ++n;
    view->Addtext("wolfpack77: ", name, "anyone near the den?", message, false);
    benchmark::DoNotOptimize(view->chatLines[5]->text.data());
  }
  state.counters["allocs_per_line"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
}
BENCHMARK(BM_ChatLineComposed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
