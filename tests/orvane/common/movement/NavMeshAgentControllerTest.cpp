/*
 * Drives an animal's navigation controller on a baked floor and checks how it chases, faces, loses
 * and reaches targets. A target or destination is set first, then a refresh works out the
 * destination and whether to chase or to stand and face, and further steps move or turn the
 * animal. Other tests cover gait speeds, written rotation and velocity, the agent being switched
 * off, and refused input. The last test repeats the chase in a loaded scene with placed
 * characters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/Template.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/Navigation.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/movement/NavMeshAgentController.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "tests/orvane/common/characters/PlacedCharacter.hpp"
#include "tests/orvane/common/movement/MovementScene.hpp"

namespace orvane::common {
namespace {

using namespace testing;

// Unsigned angle in degrees between two directions seen from above. The clamp keeps rounding from
// pushing the dot product past 1, where acos returns NaN. Neither argument may be vertical, since
// its flattened length would be zero.
float FlatAngle(glm::vec3 a, glm::vec3 b) {
  a.y = b.y = 0.0f;
  return glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// A floor with its navigation mesh, an animal with a capsule of radius 0.5
// standing on it at the origin, and characters to chase. Characters stand on
// their feet: the capsule's centre is 1 above the object's position.
class NavMeshAgentControllerTest : public MovementScene, public ::testing::Test {
 protected:
  NavMeshAgentControllerTest() {
    Floor();
    // The mesh is built from the bodies, which take their sizes at a sync.
    engine::Physics::Of(world_).SyncTransforms();
    EXPECT_TRUE(engine::Navigation::Of(world_).BuildFromScene({}));
  }
  static void Capsule(engine::Object* o) { o->AddComponent<engine::CapsuleCollider>()->SetCenter({0, 1, 0}); }
  // Adds the controller last, once the info, cache, capsule and agent are on the object. The type
  // matters to the logging test, which asks for a bear.
  NavMeshAgentController* Animal(glm::vec3 at = {0, 0, 0}, const char* type = "Wolf") {
    engine::Object* o = engine::Object::Create("animal");
    o->GetTransform().SetPosition(at);
    o->AddComponent<NPCInfo>()->NpcType = type;
    o->AddComponent<CharacterCache>();
    Capsule(o);
    o->AddComponent<engine::NavMeshAgent>();
    return o->AddComponent<NavMeshAgentController>();
  }
  CharacterCache* Character(glm::vec3 at) {
    engine::Object* o = engine::Object::Create("character");
    o->GetTransform().SetPosition(at);
    Capsule(o);
    return o->AddComponent<CharacterCache>();
  }
  // One frame as long as the refresh interval: a refresh is due.
  void Refresh(NavMeshAgentController* a) { world_.Step(a->refreshRate); }
};

TEST_F(NavMeshAgentControllerTest, TheGapDecidesBetweenChasingAndFacing) {
  struct Case {
    float distance;
    bool faces;
    float destinationX;
  };
  // Radii 0.5 and 0.5, stopping distance 0.5: gap = distance - 1.5.
  for (const Case c : {Case{3.0f, false, 1.5f}, Case{2.4f, false, 0.9f}, Case{1.9f, true, 0.4f}}) {
    // A fresh world for each case, so that earlier animals and targets don't linger. Its scope
    // makes it the current world, and Animal and Character create their objects there. Refresh
    // would step the fixture's own world, hence the direct Step below.
    NavMeshAgentControllerTest::MovementScene scene;
    scene.Floor();
    engine::Physics::Of(scene.world_).SyncTransforms();
    ASSERT_TRUE(engine::Navigation::Of(scene.world_).BuildFromScene({}));
    NavMeshAgentController* a = Animal();
    a->SetTarget(Character({c.distance, 0, 0}));
    scene.world_.Step(a->refreshRate);
    EXPECT_EQ(a->TargetInteractionMode(), c.faces) << c.distance;
    // The destination stops short of the target by the same 1.5, so its x equals the gap: 3.0 -
    // 1.5 = 1.5. Of the three gaps, 1.5 and 0.9 still chase and 0.4 faces.
    EXPECT_NEAR(a->DestinationPoint().x, c.destinationX, 0.1f) << c.distance;
    EXPECT_NEAR(a->DestinationPoint().z, 0.0f, 0.1f) << c.distance;
    EXPECT_TRUE(a->TargetReachable());
  }
}

TEST_F(NavMeshAgentControllerTest, AFacingAnimalStandsAndTurnsToItsTarget) {
  NavMeshAgentController* a = Animal();
  CharacterCache* target = Character({-1.0f, 0, 1.5f});  // flat 1.8, behind-left
  // The flat distance of 1.8 leaves a gap of 0.3, smaller than the 0.4 that already counts as
  // facing in the table above.
  a->SetTarget(target);
  Refresh(a);
  ASSERT_TRUE(a->TargetInteractionMode());
  const glm::vec3 start = a->GetTransform().Position();
  RunFor(2.0f);
  EXPECT_LT(FlatAngle(a->GetTransform().Forward(), target->GetTransform().Position() - start), 2.0f);
  EXPECT_LT(glm::distance(a->GetTransform().Position(), start), 0.1f) << "it stands";
  // The small tolerance admits a turn that has already settled at zero; a rightward rate would
  // fail.
  EXPECT_LT(a->Rotation(), 0.0f + 1e-3f) << "left is negative";
}

// With no horizontal offset there is no direction to normalise, and dividing by the zero length
// would give NaN. The mode also shows that height is left out of the gap: in three dimensions it
// would be 3 - 1.5 = 1.5, which chases.
TEST_F(NavMeshAgentControllerTest, ATargetStraightAboveGivesAFiniteDestination) {
  NavMeshAgentController* a = Animal();
  a->SetTarget(Character({0, 3, 0}));
  Refresh(a);
  const glm::vec3 d = a->DestinationPoint();
  EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z));
  EXPECT_TRUE(a->TargetInteractionMode()) << "on top of it counts as close";
  EXPECT_NEAR(d.x, 0.0f, 1e-4f);
  EXPECT_NEAR(d.z, 0.0f, 1e-4f);
}

TEST_F(NavMeshAgentControllerTest, ATargetOffTheMeshIsUnreachableAndTheDestinationStays) {
  NavMeshAgentController* a = Animal();
  a->SetDestination({5, 0, 5});
  // The floor ends at 30, so a target at 80 has no mesh under it. The refresh then leaves the
  // destination set before it untouched.
  a->SetTarget(Character({80, 0, 0}));
  Refresh(a);
  EXPECT_FALSE(a->TargetReachable());
  EXPECT_EQ(a->DestinationPoint(), glm::vec3(5, 0, 5));
}

TEST_F(NavMeshAgentControllerTest, SetTargetReportsALossBeforeANewLockAndNothingForTheSame) {
  NavMeshAgentController* a = Animal({0, 0, 0}, "BrownBear");
  std::string events;
  a->OnLockTargetFound().Add([&](CharacterCache* c) { events += "found:" + c->Name() + " "; });
  a->OnLockTargetLost().Add([&] { events += "lost "; });
  CharacterCache* first = Character({3, 0, 0});
  CharacterCache* second = Character({0, 0, 3});
  logging::Capture capture;
  // Removing a target when none is locked raises no event, which is why the expected text starts
  // with a find.
  a->RemoveTarget();
  a->SetTarget(first);
  a->SetTarget(first);
  // Passing a transform locks the character cache on the same object, as the LockedTarget check
  // confirms.
  a->SetTarget(&second->GetTransform());
  EXPECT_EQ(events, "found:character lost found:character ");
  EXPECT_EQ(a->LockedTarget(), second);
  EXPECT_EQ(capture.Count("SET nav mesh target"), 2u) << "bears say so";
  EXPECT_EQ(capture.Count("remove nav mesh target"), 1u);
}

TEST_F(NavMeshAgentControllerTest, GaitsSetTheAgentSpeed) {
  NavMeshAgentController* a = Animal();
  auto* agent = a->GetObject().GetComponent<engine::NavMeshAgent>();
  a->SetMovementType(NPCMovementType::Walk);
  EXPECT_FLOAT_EQ(agent->speed, 1.75f);
  // SetSpeed takes the full speed, which walking scales by 0.35: 6 gives 2.1, and the 1.75 above
  // corresponds to 5. Switching to Run brings back the whole 6.
  a->SetSpeed(6.0f);
  EXPECT_FLOAT_EQ(agent->speed, 2.1f);
  EXPECT_EQ(a->MovementType(), NPCMovementType::Walk);
  a->SetMovementType(NPCMovementType::Run);
  EXPECT_FLOAT_EQ(a->Speed(), 6.0f);
}

TEST_F(NavMeshAgentControllerTest, AWrittenRotationTurnsForOneStepOnly) {
  NavMeshAgentController* a = Animal({2, 0, 2});
  Step(2);
  const glm::vec3 before = a->GetTransform().Forward();
  a->SetRotation(90.0f);
  Step();
  // The written value is a rate in degrees per second: 90 over a 0.02 s step turns the animal by
  // 1.8 degrees.
  EXPECT_NEAR(FlatAngle(before, a->GetTransform().Forward()), 90.0f * 0.02f, 0.01f);
  const glm::vec3 after = a->GetTransform().Forward();
  Step();
  EXPECT_FLOAT_EQ(a->Rotation(), 0.0f) << "standing still: no smoothing towards 0";
  EXPECT_NEAR(FlatAngle(after, a->GetTransform().Forward()), 0.0f, 0.01f);
}

TEST_F(NavMeshAgentControllerTest, WithTheAgentOffItHasArrivedAndReportsTheWrittenVelocity) {
  NavMeshAgentController* a = Animal();
  a->SetDestination({5, 0, 0});
  // The destination is still 5 away, yet a disabled agent counts as arrived, so code waiting for
  // an arrival is not held up by it.
  a->SetMovementEnabled(false);
  EXPECT_TRUE(a->HasArrived());
  a->SetVelocity({1, 0, 2});
  EXPECT_EQ(a->Velocity(), glm::vec3(1, 0, 2));
  a->SetMovementEnabled(true);
  Refresh(a);
  EXPECT_FALSE(a->HasArrived()) << "on its way";
}

// A wandering animal picks its next point once it has arrived: every leg,
// long or shorter than the crowd's centimetre, ends in an arrival.
TEST_F(NavMeshAgentControllerTest, EveryLegEndsInAnArrival) {
  const float legs[] = {3.0f, 0.4f, 0.005f};
  NavMeshAgentController* a = Animal();
  for (const float leg : legs) {
    // The leading colons are needed: inside orvane::common, plain testing names the project's own
    // helper namespace.
    SCOPED_TRACE(::testing::Message() << "a leg of " << leg << " m");
    a->SetDestination(a->GetTransform().Position() + glm::vec3(0.0f, 0.0f, leg));
    Refresh(a);
    int frames = 0;
    // Up to 300 frames of a thirtieth of a second allow ten seconds a leg. Arrival is tested
    // before each step, so a leg finished during the refresh takes no frames.
    for (; frames < 300 && !a->HasArrived(); ++frames) world_.Step(1.0f / 30.0f);
    EXPECT_LT(frames, 300) << "still short of its destination";
  }
}

TEST_F(NavMeshAgentControllerTest, NonFiniteDestinationsAndVelocitiesAreRefused) {
  NavMeshAgentController* a = Animal();
  a->SetDestination({1, 0, 1});
  a->SetVelocity({1, 0, 0});
  logging::Capture capture;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  a->SetDestination({nan, 0, 0});
  a->SetVelocity({0, std::numeric_limits<float>::infinity(), 0});
  EXPECT_EQ(a->DestinationPoint(), glm::vec3(1, 0, 1));
  // The written velocity is read back with the agent off, as in the test above, to show that the
  // refused value did not replace (1, 0, 0).
  a->SetMovementEnabled(false);
  EXPECT_EQ(a->Velocity(), glm::vec3(1, 0, 0));
  EXPECT_EQ(capture.Count(logging::Level::Warn, "not finite"), 2u);
}

TEST(ArenaChase, TheWolfReachesAndFacesThePlayer) {
  engine::World world;
  engine::World::Scope scope(world);
  gralmok::EnsureFightingComponents();
  engine::ProjectSettings::Load(world);
  engine::Scenes::Of(world).Load("Arena");
  world.Step(0.0f);
  orvane::testing::PlaceCharacter("Player", {0, 0.05f, 0});
  orvane::testing::PlaceCharacter("Wolf", {0, 0.05f, 6});
  // The mesh is baked once the scene has loaded and had a frame, and before the step that precedes
  // the chase.
  ASSERT_TRUE(engine::Navigation::Of(world).BuildFromScene({}));
  world.Step(0.02f);
  CharacterCache* player = CharacterCaches::Instance()->GetPlayerCache();
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(CharacterCaches::Instance()->NPCCaches().size(), 1u);
  CharacterCache* wolf = CharacterCaches::Instance()->NPCCaches()[0];
  auto* chaser = wolf->GetCachedComponent<NavMeshAgentController>();
  ASSERT_NE(chaser, nullptr);
  auto* asTarget = wolf->GetCachedComponent<ITargetController>();
  // The same object answers to the interface, so the target set through it reaches the chaser
  // inspected below.
  ASSERT_EQ(asTarget, chaser);
  asTarget->SetTarget(player);
  // Six seconds of simulation, for a start 6 units away.
  for (int i = 0; i < 300; ++i) world.Step(0.02f);
  const glm::vec3 toPlayer = player->GetTransform().Position() - wolf->GetTransform().Position();
  const float flat = std::hypot(toPlayer.x, toPlayer.z);
  EXPECT_TRUE(chaser->TargetInteractionMode());
  EXPECT_LT(flat, 2.1f) << "stopped close";
  EXPECT_GT(flat, 1.0f) << "and short of the player";
  EXPECT_LT(FlatAngle(wolf->GetTransform().Forward(), toPlayer), 5.0f) << "facing it";
}

}  // namespace
}  // namespace orvane::common
