/*
 * Measures what a step costs when many characters move: 200 of the game's physics movers, the same
 * number of plain bodies given a velocity, 200 of Bullet's own kinematic controllers, and 300
 * animals chasing targets on a navigation mesh. Each benchmark builds its scene, runs some untimed
 * steps to settle it, then times single steps and divides the allocations made meanwhile by the
 * steps taken. The first three use the same seeds, clutter and starting area, so their times can
 * be set side by side; a change to one scene has to be made in the others too. The main function
 * reports the movers against the bare controllers.
 */
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/BaselineReport.hpp"
#include "bench/support/StaticClutter.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/Navigation.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/common/movement/PhysicsMovementController.hpp"

namespace {

using namespace engine;
using bench::ClutterPiece;
using bench::ScatterStaticColliders;
using orvane::common::CharacterCache;
using orvane::common::NavMeshAgentController;
using orvane::common::PhysicsMovementController;

constexpr float kArea = 200.0f;
constexpr float kDt = 0.02f;
constexpr int kCharacterLayer = 8, kObstacleLayer = 10, kGroundLayer = 11;
// Bits 10 and 11, which is 1024 + 2048 = 3072. The characters' own layer 8 is left out, so walkers
// are not ground or obstacles to one another.
constexpr LayerMask kMoverMasks = (1u << kObstacleLayer) | (1u << kGroundLayer);

// The position is the middle of the box: the floor at y -0.5 with a height of 1 has its top at y
// 0. The navigationStatic flag matters to the animals' benchmark, the one here that builds a
// navigation mesh.
Object* StaticBox(glm::vec3 at, glm::vec3 size, int layer) {
  Object* o = Object::Create("static");
  o->SetLayer(layer);
  o->GetTransform().SetPosition(at);
  auto* box = o->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->navigationStatic = true;
  return o;
}

// A 200 m floor with 2,000 static boxes, spheres and capsules.
void BuildStaticScene() {
  // The seed, area and piece count match those in BareKinematicScene, so both scenes get the same
  // clutter. Changing one alone would make the baseline walk through a different field.
  std::mt19937 rng(7);
  // The floor is 220 m wide, 10 m more on each side than the 200 m area, so a walker near the edge
  // still has ground.
  StaticBox({0, -0.5f, 0}, {kArea + 20, 1, kArea + 20}, kGroundLayer);
  ScatterStaticColliders(rng, kArea, 2000, kObstacleLayer);
}

// Builds a complete mover by hand: body, capsule, controller and the child transforms it probes
// the ground with. The world that is in scope owns the objects; the caller gets a plain pointer
// that is good while that world lives.
PhysicsMovementController* PhysicsWalker(glm::vec3 at) {
  Object* o = Object::Create("walker");
  o->SetLayer(kCharacterLayer);
  o->GetTransform().SetPosition(at);
  o->AddComponent<Rigidbody>()->useGravity = false;
  o->AddComponent<CapsuleCollider>();
  auto* m = o->AddComponent<PhysicsMovementController>();
  m->groundLayers.bits = kMoverMasks;
  m->collisionLayers.bits = kMoverMasks;
  // Three probes in a triangle about 0.25 m from the capsule's axis and 0.9 m below its middle.
  // With 1 m from middle to end, they sit 0.1 m above the lowest point.
  for (glm::vec3 p :
       {glm::vec3(0, -0.9f, 0.25f), glm::vec3(-0.22f, -0.9f, -0.13f), glm::vec3(0.22f, -0.9f, -0.13f)}) {
    Object* probe = Object::Create("probe");
    probe->GetTransform().SetParent(&o->GetTransform(), false);
    // Set after the parent, because the offset is measured from the walker and has to follow it.
    probe->GetTransform().SetLocalPosition(p);
    m->groundProbes.emplace_back(&probe->GetTransform());
  }
  return m;
}

// 200 rigid-body movers walking among the static colliders, turning now and
// then so they keep meeting obstacles. One iteration is one frame with one
// physics step.
void BM_PhysicsMoversStep(benchmark::State& state) {
  // The fixed step equals the frame time passed to Step, which is what makes one frame hold one
  // physics step. With different values the time per iteration would mix frames with none, one or
  // several.
  World world(WorldDef{.fixedDeltaTime = kDt});
  World::Scope scope(world);
  BuildStaticScene();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-kArea * 0.45f, kArea * 0.45f);
  std::vector<PhysicsMovementController*> movers;
  std::vector<glm::vec2> input;
  for (int i = 0; i < 200; ++i) {
    movers.push_back(PhysicsWalker({pos(rng), 1.2f, pos(rng)}));
    // Headings are 0.1 radian apart, so 200 walkers cover a little over three full turns and set
    // off in all directions.
    const float a = 0.1f * static_cast<float>(i);
    input.emplace_back(std::cos(a), std::sin(a));
  }
  for (int i = 0; i < 50; ++i) world.Step(kDt);  // land and settle
  long long frame = 0;
  const auto before = static_cast<long long>(bench::Allocations());
  for (auto _ : state) {
    for (std::size_t i = 0; i < movers.size(); ++i) {
      // A quarter turn: (1, 0) becomes (0, 1), and four turns restore the heading. Adding the
      // index staggers them, so in each frame two of the 200 turn, at frame 0 those numbered 0 and
      // 100, and the cost stays even.
      if ((frame + static_cast<long long>(i)) % 100 == 0) input[i] = glm::vec2(-input[i].y, input[i].x);
      movers[i]->SetInput(input[i], 0.0f, true);
    }
    world.Step(kDt);
    ++frame;
  }
  // The divisor is at least 1, so a loop that never ran does not divide by zero.
  state.counters["allocs/step"] = benchmark::Counter(
      double(static_cast<long long>(bench::Allocations()) - before) / double(std::max<long long>(frame, 1)));
}
BENCHMARK(BM_PhysicsMoversStep)->Unit(benchmark::kMillisecond);

// The same 200 bodies and colliders given a velocity directly: what the
// physics costs without the movers.
void BM_PlainBodiesStep(benchmark::State& state) {
  World world(WorldDef{.fixedDeltaTime = kDt});
  World::Scope scope(world);
  BuildStaticScene();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-kArea * 0.45f, kArea * 0.45f);
  std::vector<Rigidbody*> bodies;
  std::vector<glm::vec3> velocity;
  for (int i = 0; i < 200; ++i) {
    Object* o = Object::Create("body");
    o->SetLayer(kCharacterLayer);
    o->GetTransform().SetPosition({pos(rng), 1.2f, pos(rng)});
    Rigidbody* b = o->AddComponent<Rigidbody>();
    // A body pushed by its velocity would otherwise tip over at the first obstacle; with rotation
    // frozen the capsule stays upright.
    b->constraints = kFreezeRotation;
    o->AddComponent<CapsuleCollider>();
    bodies.push_back(b);
    const float a = 0.1f * static_cast<float>(i);
    // Walks at 8 m/s, which is 0.16 m per step.
    velocity.emplace_back(std::cos(a) * 8.0f, 0.0f, std::sin(a) * 8.0f);
  }
  for (int i = 0; i < 50; ++i) world.Step(kDt);
  long long frame = 0;
  const auto before = static_cast<long long>(bench::Allocations());
  for (auto _ : state) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      if ((frame + static_cast<long long>(i)) % 100 == 0)
        velocity[i] = glm::vec3(-velocity[i].z, 0, velocity[i].x);
      // Only the horizontal part is replaced. The vertical speed is read back from the body and
      // kept, so that falling or being pushed up stays with the simulation.
      bodies[i]->SetVelocity(velocity[i] + glm::vec3(0, bodies[i]->Velocity().y, 0));
    }
    world.Step(kDt);
    ++frame;
  }
  state.counters["allocs/step"] = benchmark::Counter(
      double(static_cast<long long>(bench::Allocations()) - before) / double(std::max<long long>(frame, 1)));
}
BENCHMARK(BM_PlainBodiesStep)->Unit(benchmark::kMillisecond);

// The bare baseline of the movers: the physics library's own kinematic
// character controller, 200 of them with the movers' capsule and speed, on
// the same floor and the same 2,000 static pieces in a bare dynamics world,
// walking and turning as the movers do. One iteration is one physics step.
class BareKinematicScene {
 public:
  BareKinematicScene() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.setGravity(btVector3(0, -10, 0));
    // Bullet fills a ghost object's list of overlaps through this callback. Without it the lists
    // would stay empty and the controllers, which sweep against them, would pass through the floor
    // and the clutter. It is set before the first ghost is added.
    broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
    // Bullet boxes take half extents: 110, 0.5 and 110 give the same 220 by 1 by 220 floor as the
    // engine scene.
    AddStatic(std::make_unique<btBoxShape>(btVector3((kArea + 20) * 0.5f, 0.5f, (kArea + 20) * 0.5f)),
              {0, -0.5f, 0});
    std::mt19937 rng(7);
    for (const ClutterPiece& p : bench::StaticClutterPieces(rng, kArea, 2000)) {
      switch (p.shape) {
        case ClutterPiece::Shape::Box:
          AddStatic(std::make_unique<btBoxShape>(btVector3(p.size, p.size, p.size) * 0.5f), p.position);
          break;
        case ClutterPiece::Shape::Sphere:
          AddStatic(std::make_unique<btSphereShape>(p.size * 0.5f), p.position);
          break;
        // Bullet's capsule height runs between the centres of the two end spheres, so both radii
        // come off the full length. A size of 2 gives a radius of 0.6, a length of 3 and a height
        // of 1.8.
        case ClutterPiece::Shape::Capsule:  // end to end 1.5 of the size, 0.3 of it in radius
          AddStatic(std::make_unique<btCapsuleShape>(p.size * 0.3f, p.size * 1.5f - 2.0f * p.size * 0.3f),
                    p.position);
          break;
      }
    }
  }
  // The world keeps plain pointers, while the vectors own the objects and are destroyed before it.
  // Everything is therefore taken out first, controllers ahead of the ghosts they drive; otherwise
  // the world's destructor would reach freed objects.
  ~BareKinematicScene() {
    for (auto& c : characters_) world_.removeAction(c.get());
    for (auto& g : ghosts_) world_.removeCollisionObject(g.get());
    for (auto& o : statics_) world_.removeCollisionObject(o.get());
  }
  // The members hold each other's addresses, so a copy would point into the scene it was made
  // from.
  BareKinematicScene(const BareKinematicScene&) = delete;
  BareKinematicScene& operator=(const BareKinematicScene&) = delete;

  // Adds a ghost object for the collisions and a controller that moves it. The scene owns both;
  // the returned pointer stays good while the scene lives, since a growing vector moves the owning
  // pointers and not the controllers.
  btKinematicCharacterController* AddCharacter(glm::vec3 at) {
    auto ghost = std::make_unique<btPairCachingGhostObject>();
    btTransform t;
    t.setIdentity();
    t.setOrigin(btVector3(at.x, at.y, at.z));
    ghost->setWorldTransform(t);
    // One capsule shape serves all characters, as Bullet shapes can be shared between objects.
    ghost->setCollisionShape(&capsule_);
    ghost->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
    // The movers sweep against the floor and the obstacles only.
    world_.addCollisionObject(ghost.get(), btBroadphaseProxy::CharacterFilter,
                              btBroadphaseProxy::StaticFilter);
    auto controller = std::make_unique<btKinematicCharacterController>(ghost.get(), &capsule_, 0.35f);
    // World gravity acts on rigid bodies and not on ghosts, so the controller needs its own.
    controller->setGravity(btVector3(0, -10, 0));
    world_.addAction(controller.get());
    ghosts_.push_back(std::move(ghost));
    characters_.push_back(std::move(controller));
    return characters_.back().get();
  }
  // At most one substep of exactly kDt. Bullet's default substep of 1/60 s does not fit 0.02 s,
  // and the work per call would vary.
  void Step() { world_.stepSimulation(kDt, 1, kDt); }

 private:
  void AddStatic(std::unique_ptr<btCollisionShape> shape, glm::vec3 at) {
    auto o = std::make_unique<btCollisionObject>();
    btTransform t;
    t.setIdentity();
    t.setOrigin(btVector3(at.x, at.y, at.z));
    o->setWorldTransform(t);
    o->setCollisionShape(shape.get());
    // Static pieces collide with everything except the static group, so 2,000 overlapping pieces
    // make no pairs among themselves.
    world_.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    // The object already holds the raw address of the shape; moving the owning pointer into the
    // vector leaves that address as it is.
    shapes_.push_back(std::move(shape));
    statics_.push_back(std::move(o));
  }

  // The order of these members matters: the world is built from the addresses of the four before
  // it, and being declared after them it is destroyed first.
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btGhostPairCallback ghostPairs_;
  btCapsuleShape capsule_{0.5f, 1.0f};  // the movers' capsule: 0.5 m radius, 2 m end to end
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::vector<std::unique_ptr<btPairCachingGhostObject>> ghosts_;
  std::vector<std::unique_ptr<btKinematicCharacterController>> characters_;
};

void BM_BareKinematicControllersStep(benchmark::State& state) {
  BareKinematicScene scene;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-kArea * 0.45f, kArea * 0.45f);
  std::vector<btKinematicCharacterController*> characters;
  std::vector<glm::vec2> input;
  for (int i = 0; i < 200; ++i) {
    // x is drawn before z, as in the movers' braced list, which is evaluated left to right. With
    // the same seed, both benchmarks start their characters in the same places.
    const float x = pos(rng);
    characters.push_back(scene.AddCharacter({x, 1.2f, pos(rng)}));
    const float a = 0.1f * static_cast<float>(i);
    input.emplace_back(std::cos(a), std::sin(a));
  }
  // Read from a default mover, so the baseline follows when that default changes.
  const float speed = PhysicsMovementController().speed;
  auto walk = [&](long long frame) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
      if ((frame + static_cast<long long>(i)) % 100 == 0) input[i] = glm::vec2(-input[i].y, input[i].x);
      // Bullet takes the displacement for one step here, not a velocity, hence the factor kDt. A
      // speed of 5 would give 0.1 m.
      characters[i]->setWalkDirection(btVector3(input[i].x, 0.0f, input[i].y) * (speed * kDt));
    }
    scene.Step();
  };
  for (int i = 0; i < 50; ++i) walk(0);  // land and settle, as the movers do
  long long frame = 0;
  const auto before = static_cast<long long>(bench::Allocations());
  // Passes the old value and then counts, so the first timed step is frame 0 and the final value
  // is the number of steps to divide by.
  for (auto _ : state) walk(frame++);
  state.counters["allocs/step"] = benchmark::Counter(
      double(static_cast<long long>(bench::Allocations()) - before) / double(std::max<long long>(frame, 1)));
}
BENCHMARK(BM_BareKinematicControllersStep)->Unit(benchmark::kMillisecond);

// 300 animals on the navigation mesh, each locked onto one of 30 characters
// walking in circles. One iteration is one frame, crowd update included.
void BM_AnimalsChaseOnTheMesh(benchmark::State& state) {
  World world(WorldDef{.fixedDeltaTime = kDt});
  World::Scope scope(world);
  StaticBox({0, -0.5f, 0}, {kArea, 1, kArea}, kGroundLayer);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> pos(-kArea * 0.4f, kArea * 0.4f);
  // Boxes 2 m high with their middle at y 1 stand on the floor and leave holes in the mesh for the
  // paths to go round.
  for (int i = 0; i < 200; ++i) StaticBox({pos(rng), 1, pos(rng)}, {2, 2, 2}, kObstacleLayer);
  Physics::Of(world).SyncTransforms();  // the mesh is built from the bodies
  if (!Navigation::Of(world).BuildFromScene({})) {
    state.SkipWithError("no navigation mesh");
    return;
  }
  std::vector<CharacterCache*> targets;
  std::vector<glm::vec3> centres;
  for (int i = 0; i < 30; ++i) {
    Object* o = Object::Create("target");
    centres.emplace_back(pos(rng), 1.0f, pos(rng));
    o->GetTransform().SetPosition(centres.back());
    o->AddComponent<CapsuleCollider>()->SetTrigger(true);
    targets.push_back(o->AddComponent<CharacterCache>());
  }
  // Ten animals share each target: 0, 30, 60 and so on go to target 0. They start 12 m from its
  // centre, outside the 6 m circle it walks.
  for (int i = 0; i < 300; ++i) {
    Object* o = Object::Create("animal");
    const glm::vec3 c = centres[static_cast<std::size_t>(i % 30)];
    o->GetTransform().SetPosition(c +
                                  glm::vec3(std::cos(float(i)) * 12.0f, 0.0f, std::sin(float(i)) * 12.0f));
    o->AddComponent<orvane::common::NPCInfo>()->NpcType = "Wolf";
    o->AddComponent<CharacterCache>();
    o->AddComponent<CapsuleCollider>()->SetTrigger(true);
    o->AddComponent<NavMeshAgent>()->baseOffset = 1.0f;
    auto* a = o->AddComponent<NavMeshAgentController>();
    a->SetTarget(targets[static_cast<std::size_t>(i % 30)]);
  }
  double t = 0.0;
  // Each target circles at 0.3 radian per second, 1.8 m/s at 6 m, with its index as the phase so
  // that they are not in step. The time is a double, so adding 0.02 over a long run loses no
  // precision that shows.
  auto moveTargets = [&] {
    t += kDt;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const float a = static_cast<float>(t * 0.3 + static_cast<double>(i));
      targets[i]->GetTransform().SetPosition(centres[i] +
                                             glm::vec3(std::cos(a) * 6.0f, 0.0f, std::sin(a) * 6.0f));
    }
  };
  for (int i = 0; i < 100; ++i) {  // every animal refreshes and has a path
    moveTargets();
    world.Step(kDt);
  }
  long long frame = 0;
  const auto before = static_cast<long long>(bench::Allocations());
  for (auto _ : state) {
    moveTargets();
    world.Step(kDt);
    ++frame;
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      double(static_cast<long long>(bench::Allocations()) - before) / double(std::max<long long>(frame, 1)));
}
BENCHMARK(BM_AnimalsChaseOnTheMesh)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN because the run goes through the baseline report. The
// names given must match the benchmark functions, so rename them together.
int main(int argc, char** argv) {
  return benchsupport::RunWithBaselines(argc, argv,
                                        {{"BM_PhysicsMoversStep", "BM_BareKinematicControllersStep", ""}});
}
