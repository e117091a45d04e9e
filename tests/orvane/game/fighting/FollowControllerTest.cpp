/*
 * Checks how a character steers towards a locked target. Each case puts a body somewhere around a
 * follower at the origin facing +Z, locks it through the target controller, and compares the
 * forward and rotation inputs with a table. Dropping the lock must end the following and zero the
 * mover's input, so one follower can serve all the cases in turn.
 */
#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/FollowController.hpp"
#include "orvane/game/fighting/TargetController.hpp"

namespace orvane::gralmok {
namespace {

class FollowControllerTest : public ::testing::Test {
 protected:
  FollowControllerTest() : scope_(world_) { EnsureFightingComponents(); }
  engine::Object* Body(glm::vec3 at) {
    engine::Object* o = engine::Object::Create("Body");
    o->GetTransform().SetPosition(at);
    o->AddComponent<common::CharacterCache>();
    o->AddComponent<engine::CapsuleCollider>()->SetRadius(0.5f);
    return o;
  }

  engine::World world_;
  engine::World::Scope scope_;
};

TEST_F(FollowControllerTest, TheLockSteersTowardsTheTargetUntilTheBodiesAreClose) {
  engine::Object* me = Body({0, 0, 0});
  auto* mover = me->AddComponent<common::CharacterMovementController>();
  auto* targets = me->AddComponent<TargetController>();
  // With the controller's own search off, only SetTarget and RemoveTarget change the lock.
  targets->checkEnabled = false;
  auto* follow = me->AddComponent<FollowController>();
  world_.Step(0.02f);  // its start hooks it to the target controller

  struct Case {
    glm::vec3 at;
    float forward, rotation;
  };
  // About 0.7071, both the sine and the cosine of 45 degrees, so a target on the diagonal expects
  // the same size for forward and rotation.
  const float d = glm::sin(glm::radians(45.0f));
  // Height is ignored: 3 up and 5 ahead steers like 5 ahead. The follower stands at 1.7 between
  // centres and walks at 1.9. A target behind gives no forward input and a full turn, even at {3,
  // 0, -5}, where the sine of the angle is only about 0.51.
  const Case cases[] = {
      {{0, 0, 5}, 1.0f, 0.0f},  {{5 * d, 0, 5 * d}, d, d},  {{-5 * d, 0, 5 * d}, d, -d},
      {{0, 3, 5}, 1.0f, 0.0f},  {{0, 0, 1.7f}, 0.0f, 0.0f}, {{0, 0, 1.9f}, 1.0f, 0.0f},
      {{0, 0, -5}, 0.0f, 1.0f}, {{3, 0, -5}, 0.0f, 1.0f},   {{-3, 0, -5}, 0.0f, -1.0f},
  };
  for (const Case& c : cases) {
    engine::Object* target = Body(c.at);
    targets->SetTarget(target->GetComponent<common::CharacterCache>());
    ASSERT_TRUE(follow->IsFollowing());
    const FollowController::Inputs in = follow->Steer();
    EXPECT_NEAR(in.forward, c.forward, 1e-4f) << c.at.x << "," << c.at.z;
    EXPECT_NEAR(in.rotation, c.rotation, 1e-4f) << c.at.x << "," << c.at.z;
    targets->RemoveTarget();
    EXPECT_FALSE(follow->IsFollowing());
    EXPECT_FLOAT_EQ(mover->ForwardInput(), 0.0f) << "losing the lock stands the character";
    engine::DestroyImmediate(target);
  }
}

}  // namespace
}  // namespace orvane::gralmok
