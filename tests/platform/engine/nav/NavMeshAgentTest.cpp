/*
 * Checks NavMeshAgent and Navigation through real objects in a World: colliders become a mesh,
 * agents on it move their objects as the world steps, and the mesh survives saving and loading.
 * The tests share a fixture that places the colliders but builds no mesh, so each test decides
 * when BuildFromScene runs. Movement is checked within tolerances after a number of fixed 0.05 s
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/Navigation.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"

namespace engine {
namespace {

class NavObjects : public ::testing::Test {
 protected:
  // The floor's top lies at y = 0 and spans -10..10 in x and z. The wall covers x -0.5..0.5 and z
  // -6..6, which leaves 4 m to walk through at either end.
  NavObjects() : scope(world) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("wall", {0, 1, 0}, {1, 2, 12});
    // The tests build their mesh before any world step, so the placed boxes are synced to physics
    // here.
    Physics::Of(world).SyncTransforms();
  }
  void Box(const char* name, glm::vec3 pos, glm::vec3 size) {
    Object* o = Object::Create(name);
    o->GetTransform().SetPosition(pos);
    auto* c = o->AddComponent<BoxCollider>();
    c->SetSize(size);
    // Marks the collider as part of the walkable scene that BuildFromScene gathers.
    c->navigationStatic = true;
  }
  World world;
  // Declared after world, so it is built from a finished World and ends before that World is
  // destroyed. Object::Create takes no world argument and relies on this scope.
  World::Scope scope;
};

TEST_F(NavObjects, CopiesOfAnAgentKeepEverySetting) {
  Object* walker = Object::Create("walker");
  auto* a = walker->AddComponent<NavMeshAgent>();
  a->speed = 5;
  a->angularSpeed = 90;
  a->acceleration = 4;
  a->stoppingDistance = 1;
  a->autoBraking = false;
  a->radius = 0.3f;
  a->height = 1.5f;
  a->baseOffset = 0.2f;
  a->obstacleAvoidance = false;
  a->updatePosition = false;
  a->updateRotation = false;
  const auto* b = Instantiate(*walker)->GetComponent<NavMeshAgent>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->speed, 5);
  EXPECT_EQ(b->angularSpeed, 90);
  EXPECT_EQ(b->acceleration, 4);
  EXPECT_EQ(b->stoppingDistance, 1);
  EXPECT_EQ(b->radius, 0.3f);
  EXPECT_EQ(b->height, 1.5f);
  EXPECT_EQ(b->baseOffset, 0.2f);
  // One check for four flags: it fails if any of them came back true, without telling which.
  EXPECT_FALSE(b->autoBraking || b->obstacleAvoidance || b->updatePosition || b->updateRotation);
}

TEST_F(NavObjects, AgentWalksRoundTheWallAndStopsShortOfItsDestination) {
  Navigation& nav = Navigation::Of(world);
  std::string error;
  ASSERT_TRUE(nav.BuildFromScene({}, &error)) << error;

  Object* animal = Object::Create("animal");
  animal->GetTransform().SetPosition({-5, 0, 0});
  auto* agent = animal->AddComponent<NavMeshAgent>();
  agent->stoppingDistance = 1.5f;
  agent->speed = 4.0f;
  ASSERT_TRUE(agent->IsOnNavMesh());
  const glm::vec3 goal(5, 0, 0);
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_TRUE(agent->PathPending());

  bool throughWall = false;
  int frame = 0;
  // The way round a wall end is at least 2 * sqrt(25 + 36), about 15.6 m, or some 4 s at speed 4.
  // The limit of 400 frames is 20 s, so reaching it means the agent got stuck.
  for (; frame < 400; ++frame) {
    world.Step(0.05f);
    const glm::vec3 p = animal->GetTransform().Position();
    if (std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f) throughWall = true;
    // Arrival needs all three conditions. Velocity alone would not do, since the agent also stands
    // still before it sets off.
    if (!agent->PathPending() && agent->RemainingDistance() <= agent->stoppingDistance + 0.001f &&
        glm::length(agent->Velocity()) < 1e-3f)
      break;
  }
  EXPECT_LT(frame, 400);
  EXPECT_FALSE(throughWall);
  const float left = glm::distance(animal->GetTransform().Position(), goal);
  // The band lies round the stopping distance of 1.5: braking may end slightly inside it, but not
  // at the goal.
  EXPECT_GT(left, 1.2f);
  EXPECT_LE(left, 1.55f);
  // It turned to face where it walked.
  EXPECT_GT(std::abs(animal->GetTransform().Forward().x) + std::abs(animal->GetTransform().Forward().z),
            0.9f);

  // Manual control: the object stays where the game keeps it.
  agent->updatePosition = false;
  ASSERT_TRUE(agent->SetDestination({-5, 0, -8}));
  const glm::vec3 kept = animal->GetTransform().Position();
  for (int i = 0; i < 20; ++i) world.Step(0.05f);
  EXPECT_EQ(animal->GetTransform().Position(), kept);
  // The agent goes on walking its path while the object stays put. 20 steps make 1 s, enough at
  // speed 4 to get more than 1 m ahead.
  EXPECT_GT(glm::distance(agent->NextPosition(), kept), 1.0f);
}

TEST_F(NavObjects, StoredMeshReplacesABuildAndSamplesOffMeshPoints) {
  Navigation& nav = Navigation::Of(world);
  ASSERT_TRUE(nav.BuildFromScene({}));
  const std::vector<std::uint8_t> bytes = nav.Mesh()->Save();

  World other;
  World::Scope otherScope(other);
  Navigation& otherNav = Navigation::Of(other);
  EXPECT_FALSE(otherNav.SamplePosition({-5, 0, 0}, 1.0f)) << "no mesh yet";
  ASSERT_TRUE(otherNav.Load(bytes));
  EXPECT_TRUE(otherNav.SamplePosition({-5, 0, 0}, 1.0f));
  EXPECT_FALSE(otherNav.SamplePosition({-5, 8, 0}, 1.0f)) << "far above";
  // The floor ends at x = 10, so the nearest mesh is about 5 m away, well outside the 1 m search.
  EXPECT_FALSE(otherNav.SamplePosition({15, 0, 0}, 1.0f)) << "off the floor";
  std::vector<std::uint8_t> bad = bytes;
  // Cutting off the last 7 bytes makes the stored mesh incomplete, which Load must notice before
  // it gives up the mesh in use.
  bad.resize(bad.size() - 7);
  std::string error;
  EXPECT_FALSE(otherNav.Load(bad, &error));
  EXPECT_TRUE(otherNav.SamplePosition({-5, 0, 0}, 1.0f)) << "a refused load keeps the mesh";
}

TEST_F(NavObjects, AgentAddedBeforeTheMeshJoinsItLater) {
  Object* animal = Object::Create("animal");
  animal->GetTransform().SetPosition({-5, 0, -8});
  auto* agent = animal->AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({5, 0, -8}));
  ASSERT_TRUE(Navigation::Of(world).BuildFromScene({}));
  // True straight after the build, with no world step in between. The destination refused earlier
  // is not remembered and has to be set again.
  EXPECT_TRUE(agent->IsOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
  for (int i = 0; i < 20; ++i) world.Step(0.05f);
  EXPECT_GT(animal->GetTransform().Position().x, -4.0f);
  agent->Stop();
  // Read right after Stop, before any step, so the 5 cm tolerance below covers the whole braking
  // distance.
  const float x = animal->GetTransform().Position().x;
  for (int i = 0; i < 20; ++i) world.Step(0.05f);
  EXPECT_NEAR(animal->GetTransform().Position().x, x, 0.05f) << "a stop halts, it does not coast";
  EXPECT_LT(glm::length(agent->Velocity()), 1e-3f);
  EXPECT_TRUE(agent->Warp({-8, 0, 8}));
  // Warp moves the object at once, without waiting for a step.
  EXPECT_NEAR(animal->GetTransform().Position().x, -8.0f, 0.2f);
  Destroy(animal);
  // Runs a frame after the agent's object was destroyed; the step only has to get through.
  world.Step(0.05f);
}

}  // namespace
}  // namespace engine
