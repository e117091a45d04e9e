// Presentation state per frame: 500 animators with 6 parameters each set and
// stepped (goal: under 0.5 ms a frame), and a pointer event routed through a
// user interface of 2,000 controls (goal: under 50 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

// Builds one layer of four states: speed moves a character between Idle, Walk and Run, and
// ForceDeath leads from Any to Death. Transitions and conditions refer to states and parameters by
// name, so a renamed entry has to change in each place that uses it.
std::shared_ptr<engine::AnimatorController> CharacterController() {
  auto c = std::make_shared<engine::AnimatorController>();
  using T = engine::AnimatorParameterType;
  c->parameters = {{"HorizontalVelocity", T::Float}, {"AngularSpeed", T::Float}, {"IsGrounded", T::Bool},
                   {"DeathVariant", T::Int},         {"IsAlive", T::Bool},       {"ForceDeath", T::Trigger}};
  engine::AnimatorLayer layer;
  for (const char* s : {"Idle", "Walk", "Run", "Death"}) {
    engine::AnimatorState st;
    st.name = s;
    st.clip.length = 1.0f;
    st.clip.loop = std::string(s) != "Death";
    // Every state but Idle, Death included, carries one event at 0.5 in a clip of length 1.0, so
    // walking and running characters have events to pass as well as poses to advance.
    if (std::string(s) != "Idle") st.clip.events.push_back({0.5f, "footstep1", {}, {}, {}});
    layer.states.push_back(st);
  }
  auto cond = [](const char* p, engine::ConditionMode m, float t) {
    return engine::AnimatorCondition{p, m, t};
  };
  using M = engine::ConditionMode;
  // The two opposite pairs each share a threshold, 0.5 between Idle and Walk and 3.0 between Walk
  // and Run, so a speed that crosses back reverses the move. The braces fill fields by position,
  // so their order must follow the declarations.
  layer.transitions = {
      {"Idle", "Walk", 0.1f, false, 1.0f, {cond("HorizontalVelocity", M::Greater, 0.5f)}},
      {"Walk", "Run", 0.1f, false, 1.0f, {cond("HorizontalVelocity", M::Greater, 3.0f)}},
      {"Run", "Walk", 0.1f, false, 1.0f, {cond("HorizontalVelocity", M::Less, 3.0f)}},
      {"Walk", "Idle", 0.1f, false, 1.0f, {cond("HorizontalVelocity", M::Less, 0.5f)}},
      {"Any", "Death", 0.0f, false, 1.0f, {cond("ForceDeath", M::If, 0.0f)}},
  };
  // The layer is copied in here, so its states and transitions must be complete before this line.
  c->layers.push_back(layer);
  return c;
}

// The timed loop covers the parameter writes and the system step together; creating the characters
// and hashing the names stay outside it.
void BM_AnimatorsFrame(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  auto controller = CharacterController();
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 500; ++i) {
    auto* a = engine::Object::Create("Character")->AddComponent<engine::Animator>();
    a->SetController(controller);
    animators.push_back(a);
  }
  // Hashed once up front, so the loop addresses parameters by integer and doesn't time the
  // hashing.
  const int speed = engine::Animator::StringToHash("HorizontalVelocity");
  const int turn = engine::Animator::StringToHash("AngularSpeed");
  const int grounded = engine::Animator::StringToHash("IsGrounded");
  const int variant = engine::Animator::StringToHash("DeathVariant");
  const int alive = engine::Animator::StringToHash("IsAlive");
  const int force = engine::Animator::StringToHash("ForceDeath");
  auto& system = engine::AnimationSystem::Of(world);
  int frame = 0;
  for (auto _ : state) {
    // Sweeps the speed from 0 to 99 * 0.06 = 5.94, then drops back to 0 at frame 100. Passing 0.5
    // and 3.0 on the way brings transitions into the measurement; a constant speed would let the
    // animators settle.
    const float v = static_cast<float>(frame % 100) * 0.06f;
    for (std::size_t i = 0; i < animators.size(); ++i) {
      engine::Animator* a = animators[i];
      // Offsets of 0 to 0.6 keep the animators from all crossing a threshold in the same frame: in
      // frame 0 animator 6 already has 0.6, above the 0.5 for Walk, while animator 0 has 0.
      a->SetFloat(speed, v + static_cast<float>(i % 7) * 0.1f);
      a->SetFloat(turn, 0.05f);
      a->SetBool(grounded, true);
      a->SetInteger(variant, 1);
      a->SetBool(alive, true);
      // The trigger is never set here, so nothing asks for Death; the reset is the sixth parameter
      // call.
      a->ResetTrigger(force);
    }
    system.Step(0.016f);
    ++frame;
  }
  state.SetLabel("500 animators, 6 parameters each, one frame");
}
BENCHMARK(BM_AnimatorsFrame)->Unit(benchmark::kMicrosecond);

// The constructor builds the whole interface, which keeps that work out of the timed loops. The
// button handlers capture this, so an Interface must stay where it was built: handlers copied from
// it would go on counting into the old one.
struct Interface {
  engine::World world;
  // Declared after world, so it is built once the world exists and destroyed before it.
  engine::World::Scope scope{world};
  int clicks = 0;
  Interface() {
    engine::Screen::Of(world).SetDisplay(1920, 1080, 400.0f);
    auto* canvas = engine::Object::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::RectTransform>();
    // 40 panels of 49 buttons and their panel image: 2,000 controls.
    for (int p = 0; p < 40; ++p) {
      auto* panel = engine::Object::Create("Panel", &canvas->GetTransform());
      auto* prt = panel->AddComponent<engine::ui::RectTransform>();
      prt->Stretch();
      panel->AddComponent<engine::ui::Image>();
      for (int b = 0; b < 49; ++b) {
        auto* o = engine::Object::Create("Button", &panel->GetTransform());
        auto* rt = o->AddComponent<engine::ui::RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        // Seven columns, 60 apart. Button 8 has column 8 % 7 = 1 and row 8 / 7 = 1, which gives
        // {100, 100}, the same numbers BM_PointerClickRouted clicks at. The positions repeat in
        // each of the 40 panels.
        rt->SetAnchoredPosition(
            {40.0f + static_cast<float>(b % 7) * 60.0f, 40.0f + static_cast<float>(b / 7) * 60.0f});
        rt->SetSizeDelta({50, 50});
        o->AddComponent<engine::ui::Image>();
        o->AddComponent<engine::ui::Button>()->onClick.Add([this] { ++clicks; });
      }
    }
  }
};

void BM_PointerClickRouted(benchmark::State& state) {
  Interface ui;
  auto& events = engine::ui::EventSystem::Of(ui.world);
  // Asking for the count before the loop lets a pending search for targets happen untimed;
  // BM_InterfaceRefresh measures that part.
  benchmark::DoNotOptimize(events.TargetCount());
  for (auto _ : state) benchmark::DoNotOptimize(events.Click({100.0f, 100.0f}));
  state.SetLabel("2,000 controls; down and up at one point");
  // Clicks that hit no button would still produce a time, so a run in which no handler fired is
  // reported as an error.
  if (ui.clicks == 0) state.SkipWithError("no click arrived");
}
BENCHMARK(BM_PointerClickRouted)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveRouted(benchmark::State& state) {
  Interface ui;
  auto& events = engine::ui::EventSystem::Of(ui.world);
  benchmark::DoNotOptimize(events.TargetCount());
  float x = 0.0f;
  for (auto _ : state) {
    // Starts at 7 and moves on by 7 up to 1904, the first value above 1900, then returns to 0, so
    // the pointer stays within the display width of 1920.
    x = x > 1900.0f ? 0.0f : x + 7.0f;
    events.PointerMove({x, 100.0f});
  }
  state.SetLabel("2,000 controls; hover across them");
}
BENCHMARK(BM_PointerMoveRouted)->Unit(benchmark::kMicrosecond);

// Finding the targets again after the layout changed (once a frame at most).
void BM_InterfaceRefresh(benchmark::State& state) {
  Interface ui;
  auto& events = engine::ui::EventSystem::Of(ui.world);
  for (auto _ : state) {
    // Without this, later rounds would ask for the count with no layout change behind it.
    events.MarkDirty();
    benchmark::DoNotOptimize(events.TargetCount());
  }
  state.SetLabel("2,000 controls");
}
BENCHMARK(BM_InterfaceRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
