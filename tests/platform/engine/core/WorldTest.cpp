/*
 * Steps worlds by hand with chosen frame times and checks what game code relies on: which world is
 * current during a step, services held per world, the number of fixed steps, scaled and unscaled
 * time, and hooks that change the hook list while it runs. The random generator is checked here
 * too, for equal sequences from equal seeds and for its ranges.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"

namespace {

struct Counter {
  int value = 0;
};

TEST(World, CurrentIsSetWhileSteppingAndRestoredAfter) {
  engine::World a, b;
  EXPECT_EQ(engine::World::Current(), nullptr);
  engine::World* seen = nullptr;
  a.AddPhaseHook(engine::Phase::BeforeFrame, [&] { seen = engine::World::Current(); });
  {
    // With b current while a steps, the test can tell giving back the previous world from merely
    // resetting to null.
    engine::World::Scope s(b);
    a.Step(0.016f);
    EXPECT_EQ(engine::World::Current(), &b);
  }
  EXPECT_EQ(seen, &a);
  EXPECT_EQ(engine::World::Current(), nullptr);
}

TEST(World, ServicesArePerWorld) {
  engine::World a, b;
  a.Service<Counter>().value = 3;
  // FindService only looks and gives null; Service on the next line creates the counter with its
  // default.
  EXPECT_EQ(b.FindService<Counter>(), nullptr);
  EXPECT_EQ(b.Service<Counter>().value, 0);
  EXPECT_EQ(a.Service<Counter>().value, 3);
}

TEST(World, FixedStepsCatchUpWithGameTime) {
  engine::World w;
  int fixed = 0;
  w.AddPhaseHook(engine::Phase::BeforeFixedStep, [&] { ++fixed; });
  for (int i = 0; i < 50; ++i) w.Step(0.01f);  // 0.5 s at 0.02 s per fixed step
  EXPECT_EQ(fixed, 25);
  EXPECT_EQ(w.GetTime().frameCount, 50u);
  EXPECT_NEAR(w.GetTime().time, 0.5, 1e-6);
}

TEST(World, TimeScaleSlowsGameTimeNotUnscaledTime) {
  engine::World w;
  w.GetTime().timeScale = 0.5f;
  w.Step(0.1f);
  EXPECT_NEAR(w.GetTime().time, 0.05, 1e-6);
  EXPECT_NEAR(w.GetTime().unscaledTime, 0.1, 1e-6);
}

TEST(World, HookRemovingItselfDuringRunIsSafe) {
  engine::World w;
  int calls = 0;
  // Declared before the hook is added, because the lambda reads it by reference once the id has
  // been assigned.
  engine::World::HookId id = 0;
  id = w.AddPhaseHook(engine::Phase::AfterFrame, [&] {
    ++calls;
    w.RemovePhaseHook(id);
    w.AddPhaseHook(engine::Phase::AfterFrame, [&] { calls += 10; });
  });
  w.Step(0.01f);
  w.Step(0.01f);
  // In the first step the hook adds 1 and its replacement already runs, adding 10; the second step
  // runs the replacement alone, for 21 in total.
  EXPECT_EQ(calls, 1 + 10 + 10);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(0, 3);
    EXPECT_EQ(x, b.Range(0, 3));
    EXPECT_GE(x, 0);
    // The upper end of an integer range is excluded, so 0 to 3 gives 0, 1 or 2.
    EXPECT_LT(x, 3);
    const float v = a.Value();
    // The second generator must draw here too, or the sequences would be out of step at the next
    // Range.
    b.Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  // An empty range gives its lower end.
  EXPECT_EQ(a.Range(5, 5), 5);
  const glm::vec3 s = a.OnUnitSphere();
  EXPECT_NEAR(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f, 1e-4f);
}

}  // namespace
