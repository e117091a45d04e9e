/*
 * Runs a walker built on PhysicsMovementController, a Rigidbody and a capsule through small
 * physics scenes, and checks its speed, its contact with walls, slopes and ceilings, falling,
 * jumping, resting and its handling of a broken setting. The fixture is itself a scene with a
 * floor, and Walker() puts a character into it. Tests give input, advance in steps of 0.02 seconds
 * and read back velocity and position. Tests that depend on ground contact first run long enough
 * for the walker to settle, since the ground state comes from probing during steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/movement/PhysicsMovementController.hpp"
#include "tests/orvane/common/movement/MovementScene.hpp"

namespace orvane::common {
namespace {

using namespace testing;

// Horizontal speed only: height is left out so that gravity and jumps do not disturb the speed
// limits under test.
float Planar(glm::vec3 v) { return std::hypot(v.x, v.z); }

// A capsule body (radius 0.5, height 2) with three probes under its feet,
// on a floor of the ground layer; only its own gravity acts on it.
class PhysicsMovementTest : public MovementScene, public ::testing::Test {
 protected:
  PhysicsMovementTest() { Floor(); }

  // The default height of 1 puts the lowest point of the capsule at floor level, since half its
  // height of 2 lies below the centre.
  PhysicsMovementController* Walker(glm::vec3 at = {0, 1.0f, 0}) {
    engine::Object* o = engine::Object::Create("walker");
    o->SetLayer(kCharacterLayer);
    o->GetTransform().SetPosition(at);
    auto* body = o->AddComponent<engine::Rigidbody>();
    // The controller brings its own gravity of 10, so the body's gravity would add to it and upset
    // the expected fall speeds.
    body->useGravity = false;
    o->AddComponent<engine::CapsuleCollider>();
    auto* mover = o->AddComponent<PhysicsMovementController>();
    mover->groundLayers.bits = kGroundMask | kObstacleMask;
    mover->collisionLayers.bits = kGroundMask | kObstacleMask;
    // Each probe sits 0.9 below the centre, which is 0.1 above the lowest point of the capsule.
    for (glm::vec3 p :
         {glm::vec3(0, -0.9f, 0.2f), glm::vec3(0.2f, -0.9f, -0.2f), glm::vec3(-0.2f, -0.9f, -0.2f)}) {
      engine::Object* probe = engine::Object::Create("probe");
      probe->GetTransform().SetParent(&o->GetTransform(), false);
      probe->GetTransform().SetLocalPosition(p);
      mover->groundProbes.emplace_back(&probe->GetTransform());
    }
    body_ = body;
    return mover;
  }
  glm::vec3 Position(PhysicsMovementController* m) { return m->GetTransform().Position(); }

  // Body of the walker made last, or null before the first Walker() call.
  engine::Rigidbody* body_ = nullptr;
};

TEST_F(PhysicsMovementTest, PlanarSpeedNeverExceedsTheCap) {
  // All three inputs are longer than 1 (3, about 1.41 and about 3.54), so input used at full
  // length would break the cap.
  for (glm::vec2 input : {glm::vec2(0, 3), glm::vec2(1, 1), glm::vec2(-2.5f, 2.5f)}) {
    // A fresh scene for each input keeps speed and walkers from carrying over. Walker() names no
    // scene and relies on the newest one being current.
    PhysicsMovementTest::MovementScene scene;
    scene.Floor();
    PhysicsMovementController* m = Walker();
    float fastest = 0.0f;
    m->SetInput(input, 0.0f, true);
    for (int i = 0; i < 100; ++i) {
      scene.Step();
      // The peak over two seconds is kept, so a brief overshoot fails as well.
      fastest = std::max(fastest, Planar(m->Velocity()));
    }
    EXPECT_LE(fastest, m->speed + 1e-3f) << input.x << "," << input.y;
    EXPECT_GT(fastest, m->speed - 0.5f) << "it gets up to speed";
  }
}

TEST_F(PhysicsMovementTest, ReleasedInputDecaysAndAFastDecayStopsInOneStep) {
  PhysicsMovementController* m = Walker();
  RunFor(0.3f);
  m->SetInput({0, 1}, 0.0f, true);
  RunFor(1.0f);
  ASSERT_GT(Planar(m->Velocity()), 4.0f);
  m->SetInput({0, 0}, 0.0f, true);
  Step();
  // A fifth of the speed goes in each step; 5, for example, would drop to 4.
  const float afterOne = Planar(m->Velocity());
  EXPECT_LT(afterOne, 8.0f);
  EXPECT_GT(afterOne, 0.5f) << "10 x 0.02 of it goes per step";

  // The product is 1.2, and taking that much off unchecked would leave a fifth of the speed
  // pointing backwards.
  m->acceleration = 60.0f;  // 60 x 0.02 >= 1
  m->SetInput({0, 1}, 0.0f, true);
  RunFor(0.5f);
  m->SetInput({0, 0}, 0.0f, true);
  Step();
  EXPECT_NEAR(Planar(m->Velocity()), 0.0f, 1e-4f);
}

TEST_F(PhysicsMovementTest, StopsAtAWallAndSlidesAlongIt) {
  // The near face is at x = 3, so a capsule of radius 0.5 comes to rest with its centre near 2.5.
  Box("wall", {3.5f, 1, 0}, {1, 4, 40});
  PhysicsMovementController* m = Walker();
  RunFor(0.3f);
  m->SetInput({1, 1}, 0.0f, true);
  RunFor(1.5f);
  const glm::vec3 p = Position(m);
  EXPECT_LT(p.x, 2.55f) << "held by the wall";
  EXPECT_GT(p.x, 2.3f) << "and up against it";
  const float z = p.z;
  RunFor(0.5f);
  // The sweep cuts the whole horizontal velocity, so it slides slowly.
  EXPECT_GT(Position(m).z, z + 0.15f) << "slides along it";
}

TEST_F(PhysicsMovementTest, ClimbsAWalkableRamp) {
  // 20° rising towards +z, its foot at z ≈ 2.
  Box("ramp", {0, -0.5f, 7}, {6, 2, 12}, kObstacleLayer, {-20, 0, 0});
  PhysicsMovementController* m = Walker();
  RunFor(0.3f);
  m->SetInput({0, 1}, 0.0f, true);
  RunFor(1.5f);
  // By z = 5 the ramp has risen about 3 x tan 20° = 1.1, which lifts the centre from 1 to about
  // 2.1.
  EXPECT_GT(Position(m).z, 5.0f);
  EXPECT_GT(Position(m).y, 1.8f) << "it went up the slope";
}

TEST_F(PhysicsMovementTest, FallsByItsOwnGravityAndStopKeepsTheFall) {
  PhysicsMovementController* m = Walker({0, 20, 0});
  m->SetInput({1, 0}, 0.0f, true);
  RunFor(0.5f);
  EXPECT_NEAR(m->Velocity().y, -5.0f, 0.3f) << "gravity 10 for half a second";
  // Half a second at gravity 10 covers about 1.25, which leads to a height near 18.75, still far
  // above the floor.
  EXPECT_LT(Position(m).y, 19.0f);
  // Takes effect without a step: the planar part is gone at once and the vertical part stays.
  m->Stop();
  EXPECT_FLOAT_EQ(Planar(m->Velocity()), 0.0f);
  EXPECT_LT(m->Velocity().y, -4.5f);
  Step();
  EXPECT_LT(m->Velocity().y, -5.0f) << "still falling";
}

TEST_F(PhysicsMovementTest, JumpsOnlyGroundedAndEnabled) {
  PhysicsMovementController* m = Walker({0, 6, 0});
  Step();
  m->Jump();
  Step();
  EXPECT_LT(m->Velocity().y, 0.0f) << "no jump in the air";
  // The drop from 6 to 1 takes about one second, so the walker has landed by the end of this run.
  RunFor(1.5f);
  ASSERT_TRUE(m->IsGrounded());

  m->SetMovementEnabled(false);
  m->Jump();
  Step();
  EXPECT_LT(m->Velocity().y, 0.5f) << "no jump while movement is off";
  m->SetMovementEnabled(true);
  m->Jump();
  Step();
  EXPECT_GT(m->Velocity().y, 7.0f);
  RunFor(0.2f);
  EXPECT_GT(Position(m).y, 1.5f);
}

TEST_F(PhysicsMovementTest, ComesToRestAsKinematicAndWakesOnInput) {
  PhysicsMovementController* m = Walker();
  RunFor(0.5f);
  EXPECT_TRUE(m->IsGrounded());
  RunFor(1.0f);
  EXPECT_TRUE(body_->isKinematic) << "standing still on the ground";
  // The contact list is empty at rest, so a ground check that read only this list would report a
  // standing walker as airborne.
  EXPECT_TRUE(m->GroundContacts().empty()) << "grounded by its probes alone";
  EXPECT_TRUE(m->IsGrounded());
  m->SetInput({0, 1}, 0.0f, true);
  Step(2);
  EXPECT_FALSE(body_->isKinematic);
  RunFor(0.5f);
  EXPECT_GT(Position(m).z, 0.5f);
}

TEST_F(PhysicsMovementTest, AHeadBumpOnAGroundLayerTakesTheBodysRise) {
  // Jump into a ceiling 0.5 above the head: of a ground layer the character
  // takes its halted rise at once; of another layer it keeps pushing up.
  for (int layer : {kGroundLayer, kCharacterLayer + 5}) {
    PhysicsMovementTest::MovementScene scene;
    scene.Floor();
    scene.Box("ceiling", {0, 3.0f, 0}, {6, 1, 6}, layer);
    PhysicsMovementController* m = Walker();
    scene.RunFor(0.5f);
    ASSERT_TRUE(m->IsGrounded());
    m->Jump();
    // At a rise of about 7 the head crosses the gap of 0.5 in under a tenth of a second. Gravity
    // takes only 2 off the rise in this time, so a free rise stays above 3.
    scene.RunFor(0.2f);
    if (layer == kGroundLayer)
      EXPECT_LT(m->Velocity().y, 1.0f) << "the rise ends at the ceiling";
    else
      EXPECT_GT(m->Velocity().y, 3.0f) << "its own rise goes on";
  }
}

TEST_F(PhysicsMovementTest, WritesOfVelocityAndRotationAreIgnoredAndInputsReadOne) {
  PhysicsMovementController* m = Walker();
  // The first number is the forward input and the second the turn. Movement() and Rotation()
  // return them as given, while ForwardInput() and RotationInput() read 1 for both.
  m->SetInput(0.3f, -0.4f);
  m->SetVelocity({5, 5, 5});
  m->SetRotation(90.0f);
  EXPECT_EQ(m->Velocity(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(m->Rotation(), -0.4f);
  EXPECT_FLOAT_EQ(m->ForwardInput(), 1.0f);
  EXPECT_FLOAT_EQ(m->RotationInput(), 1.0f);
  EXPECT_EQ(m->Movement(), glm::vec2(0, 0.3f));
  EXPECT_FALSE(m->WoldSpaceMovement());
}

TEST_F(PhysicsMovementTest, TurnInputTurnsAtTheAngularSpeed) {
  PhysicsMovementController* m = Walker();
  RunFor(0.3f);
  m->SetInput(0.0f, 1.0f);
  RunFor(0.5f);
  const glm::vec3 f = m->GetTransform().Forward();
  // The heading is measured from +z towards +x, and 160 x 0.5 gives 80.
  EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 80.0f, 2.0f) << "160°/s to the right";
}

TEST_F(PhysicsMovementTest, ASwitchedOffWalkerProbesAgainWhenSwitchedOn) {
  PhysicsMovementController* m = Walker();
  RunFor(0.5f);
  ASSERT_TRUE(m->IsGrounded());
  // Pooled and placed high up: its ground routines run again.
  m->GetObject().SetActive(false);
  Step();
  m->GetTransform().SetPosition({0, 30, 0});
  m->GetObject().SetActive(true);
  RunFor(0.2f);
  EXPECT_FALSE(m->IsGrounded());
}

TEST_F(PhysicsMovementTest, ANonFiniteVelocityNeverReachesTheBody) {
  PhysicsMovementController* m = Walker();
  RunFor(0.3f);
  logging::Capture capture;
  m->SetInput({0, 1}, 0.0f, true);
  m->acceleration = std::numeric_limits<float>::quiet_NaN();  // a broken setting
  // Ten steps run with the broken setting, yet one warning is expected, not one for each step.
  RunFor(0.2f);
  const glm::vec3 v = body_->Velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  EXPECT_EQ(capture.Count(logging::Level::Warn, "velocity is not finite"), 1u);
  m->acceleration = 10.0f;
  // Recovery shows that no NaN stayed behind in the velocity the controller carries from step to
  // step.
  RunFor(0.5f);
  EXPECT_GT(Position(m).z, 0.5f) << "moves again once the setting is good";
}

}  // namespace
}  // namespace orvane::common
