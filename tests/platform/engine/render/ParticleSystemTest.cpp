/*
 * Runs the particle system beside a simple model that stores an age per particle, and compares
 * their counts after each step. The cases vary frame time, speed, lifetime and emission, because a
 * particle's end must follow from its summed age and not from a step count fixed at birth.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace {

// What one step of a case does.
struct Step {
  float dt = 1.0f / 60.0f;
  float speed = 1.0f;
  float lifetime = 1.0f;
  int emit = 1;
};

// A particle's age is what its step times add up to in float; it goes in
// the first step that reaches its lifetime, oldest first.
class AgedByHand {
 public:
  void Simulate(const Step& s) {
    // A negative speed counts as zero, so ages never run backwards.
    const float d = s.dt * std::max(s.speed, 0.0f);
    for (float& a : ages_) a += d;
    while (!ages_.empty() && ages_.front() >= s.lifetime) ages_.erase(ages_.begin());
  }
  // New particles start at age 0 behind the older ones, and Simulate adds the same time to all.
  // The front is therefore never younger than the rest, and looking there is enough.
  void Emit(int n) { ages_.insert(ages_.end(), static_cast<std::size_t>(n), 0.0f); }
  int Count() const { return static_cast<int>(ages_.size()); }

 private:
  std::vector<float> ages_;
};

TEST(ParticleSystem, EachParticleGoesTheStepItsSummedAgeReachesTheLifetimeWhateverTheStepsWere) {
  // A fixed seed makes a failing step come up again on the next run.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> anyFrame(0.004f, 0.05f);
  struct Case {
    const char* name;
    int steps;
    std::function<Step(int)> step;
  };
  const Case cases[] = {
      {"steady frames", 400, [](int) { return Step{}; }},
      {"frame time changes while particles live", 600,
       [](int i) {
         static constexpr float kTimes[] = {1.0f / 60.0f, 0.02f, 1.0f / 30.0f};
         return Step{.dt = kTimes[(i / 37) % 3], .lifetime = 0.7f};
       }},
      {"every frame its own time", 600,
       [&](int i) { return Step{.dt = anyFrame(random), .lifetime = 0.3f, .emit = i % 3}; }},
      {"lifetime changes while they live", 400,
       [](int i) {
         return Step{.lifetime = i < 100 ? 1.0f : i < 150 ? 0.4f : 0.7f};
       }},
      {"stopped speed, then on again", 300,
       [](int i) { return Step{.speed = i >= 50 && i < 80 ? 0.0f : 1.0f, .lifetime = 0.5f}; }},
      {"no lifetime", 50, [](int) { return Step{.lifetime = 0.0f, .emit = 2}; }},
      {"a lifetime of more steps than are counted", 150000,
       [](int i) { return Step{.dt = 1e-5f, .lifetime = 0.7f, .emit = i % 5000 == 0 ? 1 : 0}; }},
  };
  for (const Case& c : cases) {
    engine::World world;
    engine::World::Scope scope(world);
    auto* p = engine::Object::Create()->AddComponent<engine::ParticleSystem>();
    // Without a rate of its own the system gets particles only from Emit, and the high maximum
    // keeps the cap from hiding a difference.
    p->rateOverTime = 0.0f;
    p->maxParticles = 100000;
    p->Play(false);
    AgedByHand expected;
    bool same = true;
    for (int i = 0; i < c.steps && same; ++i) {
      // Called once per step, since one case draws a random frame time on each call and both sides
      // must get the same one.
      const Step s = c.step(i);
      p->simulationSpeed = s.speed;
      p->startLifetime = s.lifetime;
      // Both sides age first and emit afterwards, so a new particle is counted at age 0. With a
      // lifetime of 0 it lasts until the next step.
      p->Simulate(s.dt);
      expected.Simulate(s);
      p->Emit(s.emit);
      expected.Emit(s.emit);
      same = p->ParticleCount() == expected.Count();
      EXPECT_TRUE(same) << c.name << ", step " << i << ": " << p->ParticleCount() << " particles, not "
                        << expected.Count();
    }
  }
}

}  // namespace
