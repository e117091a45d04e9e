
/*
 * Times the engine's physics and crowd code without game components: character movers in a bare
 * physics world, character controllers on objects in a full world, sphere queries limited to one
 * layer, and agents walking on a navigation mesh. The random generators have fixed seeds, so a
 * scene is laid out alike from run to run. Scenes are built before the allocation counter is read,
 * and the loop's allocations are then divided by its frames or queries. The first two walk 200
 * characters among 2,000 static pieces, once directly and once through the component layer.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/StaticClutter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/nav/NavCrowd.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/CharacterMover.hpp"
#include "engine/physics/Physics.hpp"

namespace {

using namespace engine;

constexpr float kArea = 200.0f;
constexpr int kStaticLayer = 8, kCharacterLayer = 9, kPropLayer = 10;

// A 200 m square with 2,000 static boxes, spheres and capsules on two layers.
void BuildStaticScene(PhysicsWorld& w) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-kArea * 0.5f, kArea * 0.5f);
  std::uniform_real_distribution<float> size(0.5f, 2.5f);
  BodyDef floor;
  floor.shape = ShapeDef::Box({kArea + 20, 1, kArea + 20});
  floor.position = {0, -0.5f, 0};
  floor.layer = kStaticLayer;
  w.CreateBody(floor);
  for (int i = 0; i < 2000; ++i) {
    BodyDef d;
    // The size is drawn first, then x, then z. Adding or moving a draw shifts every later piece
    // and makes new times hard to compare with old ones.
    const float s = size(rng);
    switch (i % 3) {
      case 0:
        d.shape = ShapeDef::Box({s, s, s});
        break;
      case 1:
        d.shape = ShapeDef::Sphere(s * 0.5f);
        break;
      default:
        d.shape = ShapeDef::Capsule(s * 0.3f, s * 1.5f);
        break;
    }
    // Half the size as height puts a box or sphere on the floor: a 2 m box has its middle at y 1.
    d.position = {pos(rng), s * 0.5f, pos(rng)};
    // Odd pieces go on the static layer and even ones on the prop layer, 1,000 each. Shapes repeat
    // every three and layers every two, so both layers hold all three shapes.
    d.layer = (i % 2) ? kStaticLayer : kPropLayer;
    w.CreateBody(d);
  }
}

void BM_CharacterMoversStep(benchmark::State& state) {
  PhysicsWorld w;
  BuildStaticScene(w);
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-kArea * 0.45f, kArea * 0.45f);
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
  std::vector<std::unique_ptr<CharacterMover>> movers;
  std::vector<glm::vec3> velocity;
  CharacterMoverDef def;
  def.layer = kCharacterLayer;
  for (int i = 0; i < 200; ++i) {
    movers.push_back(std::make_unique<CharacterMover>(w, def, glm::vec3(pos(rng), 0.05f, pos(rng))));
    const float a = angle(rng);
    velocity.emplace_back(std::cos(a) * 5.0f, 0.0f, std::sin(a) * 5.0f);
  }
  const float dt = 0.02f;
  for (int i = 0; i < 50; ++i) {  // settle on the ground
    for (auto& m : movers) m->SimpleMove({0, 0, 0}, dt);
    w.Step(dt);
  }
  long long frame = 0;
  const long long before = static_cast<long long>(bench::Allocations());
  for (auto _ : state) {
    // In each frame two of the 200 make a quarter turn, since the index staggers a period of 100
    // frames. All movers walk before the world steps; at 5 m/s that is 0.1 m a frame.
    for (std::size_t i = 0; i < movers.size(); ++i) {
      // Turn now and then so they keep meeting obstacles.
      if ((frame + static_cast<long long>(i)) % 100 == 0)
        velocity[i] = glm::vec3(-velocity[i].z, 0, velocity[i].x);
      movers[i]->SimpleMove(velocity[i], dt);
    }
    w.Step(dt);
    ++frame;
  }
  state.counters["allocs/step"] = benchmark::Counter(
      double(static_cast<long long>(bench::Allocations()) - before) / double(std::max<long long>(frame, 1)));
}
BENCHMARK(BM_CharacterMoversStep)->Unit(benchmark::kMillisecond);

// The same through objects and components: the world's fixed step syncs
// 2,200 colliders with their transforms, simulates and reports contacts.
void BM_CharacterControllersFixedStep(benchmark::State& state) {
  // The same value as the argument of Step below, so that each frame runs one fixed step.
  World world(WorldDef{.fixedDeltaTime = 0.02f});
  World::Scope scope(world);
  std::mt19937 rng(7);
  Object* floor = Object::Create("floor");
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({kArea + 20, 1, kArea + 20});
  bench::ScatterStaticColliders(rng, kArea, 2000, 0);
  std::uniform_real_distribution<float> pos(-kArea * 0.5f, kArea * 0.5f);
  std::vector<CharacterController*> controllers;
  std::vector<glm::vec3> velocity;
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
  for (int i = 0; i < 200; ++i) {
    Object* o = Object::Create("character");
    o->SetLayer(kCharacterLayer);
    // The shared range of 100 m either way is scaled to 90, which keeps the characters off the
    // edge as in the benchmark above.
    o->GetTransform().SetPosition({pos(rng) * 0.9f, 0.05f, pos(rng) * 0.9f});
    auto* cc = o->AddComponent<CharacterController>();
    // Raises the capsule's middle 1 m above the object's origin, which starts only 0.05 m over the
    // floor and so marks the feet.
    cc->SetCenter({0, 1, 0});
    controllers.push_back(cc);
    const float a = angle(rng);
    velocity.emplace_back(std::cos(a) * 5.0f, 0.0f, std::sin(a) * 5.0f);
  }
  for (int i = 0; i < 50; ++i) {
    for (auto* cc : controllers) cc->SimpleMove({0, 0, 0});
    world.Step(0.02f);
  }
  long long frame = 0;
  const long long before = static_cast<long long>(bench::Allocations());
  for (auto _ : state) {
    for (std::size_t i = 0; i < controllers.size(); ++i) {
      if ((frame + static_cast<long long>(i)) % 100 == 0)
        velocity[i] = glm::vec3(-velocity[i].z, 0, velocity[i].x);
      controllers[i]->SimpleMove(velocity[i]);
    }
    world.Step(0.02f);  // one fixed step per frame
    ++frame;
  }
  state.counters["allocs/step"] = benchmark::Counter(
      double(static_cast<long long>(bench::Allocations()) - before) / double(std::max<long long>(frame, 1)));
}
BENCHMARK(BM_CharacterControllersFixedStep)->Unit(benchmark::kMillisecond);

void BM_OverlapSphereWithMask(benchmark::State& state) {
  PhysicsWorld w;
  BuildStaticScene(w);
  w.Step(0.02f);
  // Bit 10 alone, or 1024: the floor and the odd pieces are filtered out and 1,000 props remain.
  const LayerMask mask = LayerMask{1} << kPropLayer;
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> pos(-kArea * 0.5f, kArea * 0.5f);
  // Drawn in advance so the random generator is not timed. Cycling through 10,000 places keeps the
  // queries from repeating one spot.
  std::vector<glm::vec3> centres(10000);
  for (auto& c : centres) c = {pos(rng), 1.0f, pos(rng)};
  // Results go into this fixed array, so the caller allocates nothing for a query. With 1,000
  // props on 40,000 square metres, a 3 m circle covers about 0.7 prop centres, far below 32.
  BodyId buffer[32];
  std::size_t i = 0;
  long long found = 0, queries = 0;
  const long long before = static_cast<long long>(bench::Allocations());
  for (auto _ : state) {
    found += w.OverlapSphere(centres[i], 3.0f, buffer, mask);
    i = (i + 1) % centres.size();
    ++queries;
  }
  benchmark::DoNotOptimize(found);
  state.counters["hits/query"] = benchmark::Counter(double(found) / double(std::max<long long>(queries, 1)));
  state.counters["allocs/query"] =
      benchmark::Counter(double(static_cast<long long>(bench::Allocations()) - before) /
                         double(std::max<long long>(queries, 1)));
}
BENCHMARK(BM_OverlapSphereWithMask)->Unit(benchmark::kMicrosecond);

void BM_CrowdOf100Agents(benchmark::State& state) {
  NavGeometry g;
  g.AddQuad({0, 0, 0}, kArea, kArea);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> pos(-kArea * 0.45f, kArea * 0.45f);
  for (int i = 0; i < 150; ++i)
    g.AddBox({3, 2, 3}, glm::translate(glm::mat4(1.0f), glm::vec3(pos(rng), 1.0f, pos(rng))));
  NavMeshBuildSettings settings;
  // At 0.4 m a cell, the 200 m square is 500 cells on a side. Smaller cells follow the boxes more
  // closely and make the build slower.
  settings.cellSize = 0.4f;
  settings.cellHeight = 0.2f;
  auto mesh = NavMesh::Build(g, settings);
  if (!mesh) {
    state.SkipWithError("navigation mesh build failed");
    return;
  }
  NavCrowd crowd(*mesh, 128);
  std::vector<NavAgentId> agents;
  for (int i = 0; i < 100; ++i) {
    // A random point may lie inside a box, so the nearest place on the mesh within 3 m is used. If
    // there is none, the agent starts at the origin.
    const auto p = mesh->SamplePosition({pos(rng), 0, pos(rng)}, 3.0f);
    agents.push_back(crowd.Add(p.value_or(glm::vec3(0.0f)), {}));
    crowd.SetDestination(agents.back(), {pos(rng), 0, pos(rng)});
  }
  long long frames = 0, arrivals = 0;
  double speedSum = 0.0;
  const long long before = static_cast<long long>(bench::Allocations());
  for (auto _ : state) {
    crowd.Update(1.0f / 30.0f);
    for (NavAgentId a : agents) {
      speedSum += glm::length(crowd.Velocity(a));
      // An agent still waiting for its path is passed over, so its distance is not taken for an
      // arrival. On arrival it gets a new goal at once, which keeps the crowd moving and path
      // requests in the measured cost.
      if (!crowd.PathPending(a) && crowd.RemainingDistance(a) < 0.5f) {
        crowd.SetDestination(a, {pos(rng), 0, pos(rng)});
        ++arrivals;
      }
    }
    ++frames;
  }
  state.counters["polys"] = mesh->PolygonCount();
  state.counters["arrivals"] = double(arrivals);
  // Averaged over frames and over the 100 agents: a sum of 35,000 after 100 frames is 3.5. The 100
  // must follow the number of agents added above.
  state.counters["mean speed"] = speedSum / double(std::max<long long>(frames, 1) * 100);
  state.counters["allocs/frame"] = benchmark::Counter(
      double(static_cast<long long>(bench::Allocations()) - before) / double(std::max<long long>(frames, 1)));
}
BENCHMARK(BM_CrowdOf100Agents)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
