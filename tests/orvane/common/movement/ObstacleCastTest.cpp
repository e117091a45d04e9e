#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/movement/BoxObstacleCast.hpp"
#include "orvane/common/movement/CapsuleObstacleCast.hpp"
#include "orvane/common/movement/ObstacleCast.hpp"
#include "tests/orvane/common/movement/MovementScene.hpp"

namespace orvane::common {
namespace {

using namespace testing;

constexpr float kDt = 0.02f;
constexpr float kSkin = 0.1f;

// An upright capsule (radius 0.5, height 2) at the origin; its sweep with
// skin 0.1 has radius 0.4 and, at 5 units per second, reaches 0.3.
class CapsuleCastTest : public MovementScene, public ::testing::Test {
 protected:
  CapsuleCastTest() {
    character_ = engine::Object::Create("character");
    character_->SetLayer(kCharacterLayer);
    capsule_ = character_->AddComponent<engine::CapsuleCollider>();
  }
  // A wall whose face towards the character lies at x.
  void WallAt(float x, float bottom = -3.0f, float top = 3.0f) {
    Box("wall", {x + 0.5f, (bottom + top) * 0.5f, 0}, {1, top - bottom, 6});
    engine::Physics::Current().SyncTransforms();
  }
  glm::vec3 Limit(glm::vec3 v, float slope = 45.0f) {
    engine::Physics::Current().SyncTransforms();
    return CapsuleObstacleCast::LimitVelocity(v, character_->GetTransform(), slope, kSkin, *capsule_,
                                              kObstacleMask, kDt);
  }

  engine::Object* character_ = nullptr;
  engine::CapsuleCollider* capsule_ = nullptr;
};

TEST_F(CapsuleCastTest, NoHorizontalSpeedKeepsOnlyTheVertical) {
  WallAt(0.45f);
  const glm::vec3 v = Limit({0, -7, 0});
  EXPECT_EQ(v, glm::vec3(0, -7, 0));
}

TEST(CapsuleCast, SteepHitCutsTheHorizontalSpeedByItsDistanceOverTheReach) {
  struct Case {
    float gap;
    float expectedX;
  };
  // Reach 0.3: a wall touching stops, half way halves, at the reach leaves it.
  for (const Case c : {Case{0.005f, 0.0f}, Case{0.15f, 2.5f}, Case{0.3f, 5.0f}, Case{1.0f, 5.0f}}) {
    MovementScene scene;
    auto* character = engine::Object::Create("character");
    auto* capsule = character->AddComponent<engine::CapsuleCollider>();
    scene.Box("wall", {0.4f + c.gap + 0.5f, 0, 0}, {1, 6, 6});
    engine::Physics::Current().SyncTransforms();
    const glm::vec3 v = CapsuleObstacleCast::LimitVelocity({5, -2, 0}, character->GetTransform(), 45.0f,
                                                           kSkin, *capsule, kObstacleMask, kDt);
    EXPECT_NEAR(v.x, c.expectedX, 0.2f) << "gap " << c.gap;
    EXPECT_FLOAT_EQ(v.y, -2.0f) << "the vertical part never changes";
    EXPECT_FLOAT_EQ(v.z, 0.0f);
  }
}

TEST_F(CapsuleCastTest, ASlopeUpToTheLimitDoesNotSlow) {
  // A 40° ramp rising towards +x, its face 0.15 ahead at the capsule's foot.
  Box("ramp", {1.255f, -1.3f, 0}, {2, 2, 6}, kObstacleLayer, {0, 0, 40});
  engine::Physics::Current().SyncTransforms();
  const auto probe = engine::Physics::Current().Raycast({1.0f, 3, 0}, {0, -1, 0}, 10, kObstacleMask);
  ASSERT_TRUE(probe);
  const float rampAngle = glm::degrees(std::acos(glm::clamp(probe->hit.normal.y, -1.0f, 1.0f)));
  ASSERT_NEAR(rampAngle, 40.0f, 0.5f);

  // The ramp angle as reported, as the limit: still walkable.
  EXPECT_FLOAT_EQ(Limit({5, 0, 0}, rampAngle + 0.0001f).x, 5.0f);
  EXPECT_FLOAT_EQ(Limit({5, 0, 0}, 60.0f).x, 5.0f);
  EXPECT_LT(Limit({5, 0, 0}, rampAngle - 1.0f).x, 5.0f) << "a gentler limit makes it a wall";
}

TEST_F(CapsuleCastTest, LocalScaleAlongTheAxisScalesHeightAndRadius) {
  // 0.15 beyond the scaled sweep radius 0.9: out of the unscaled reach.
  WallAt(1.05f);
  EXPECT_FLOAT_EQ(Limit({5, 0, 0}).x, 5.0f);
  character_->GetTransform().SetLocalScale({1, 2, 1});
  EXPECT_NEAR(Limit({5, 0, 0}).x, 2.5f, 0.2f);
}

TEST_F(CapsuleCastTest, LocalScaleLengthensTheCapsule) {
  // A ledge from 1.6 up: only a capsule twice as tall reaches it.
  WallAt(1.05f, 1.6f, 3.0f);
  EXPECT_FLOAT_EQ(Limit({5, 0, 0}).x, 5.0f);
  character_->GetTransform().SetLocalScale({1, 2, 1});
  EXPECT_LT(Limit({5, 0, 0}).x, 4.5f);
}

TEST(CapsuleAxis, DirectionPicksTheAxisAndItsScale) {
  MovementScene scene;
  auto* o = engine::Object::Create("c");
  o->GetTransform().SetLocalScale({2, 3, 4});
  auto* capsule = o->AddComponent<engine::CapsuleCollider>();
  const glm::vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
  const float scales[] = {2, 3, 4, 0};
  for (int d = 0; d < 4; ++d) {
    capsule->SetDirection(d);
    EXPECT_EQ(CapsuleObstacleCast::GetAxis(*capsule, o->GetTransform()), axes[d]) << d;
    EXPECT_FLOAT_EQ(CapsuleObstacleCast::GetAxisScale(*capsule, o->GetTransform()), scales[d]) << d;
  }
}

// A unit box collider at (0, 0.5, 0); skin 0.05 and a 0.02 s step.
class BoxCastTest : public MovementScene, public ::testing::Test {
 protected:
  BoxCastTest() {
    character_ = engine::Object::Create("crate");
    character_->SetLayer(kCharacterLayer);
    character_->GetTransform().SetPosition({0, 0.5f, 0});
    box_ = character_->AddComponent<engine::BoxCollider>();
  }
  glm::vec3 Limit(glm::vec3 v) {
    engine::Physics::Current().SyncTransforms();
    return ObstacleCast::LimitVelocity(v, character_->GetTransform(), 45.0f, 0.05f, *box_, kObstacleMask,
                                       0.02f);
  }

  engine::Object* character_ = nullptr;
  engine::BoxCollider* box_ = nullptr;
};

TEST_F(BoxCastTest, AWallHalfWayAlongTheSweepHalvesTheSpeed) {
  // Sweep length 0.05·2 + 4·0.02 = 0.18; the hit 0.09 ahead of the shrunk box.
  Box("wall", {0.45f + 0.09f + 0.5f, 0.5f, 0}, {1, 4, 4});
  const glm::vec3 v = Limit({4, 0, 0});
  EXPECT_NEAR(v.x, 2.0f, 0.15f);
  EXPECT_FLOAT_EQ(v.y, 0.0f);
  EXPECT_NEAR(Limit({4, -9, 0}).y, -9.0f, 1e-6f) << "a falling crate keeps falling";
}

TEST_F(BoxCastTest, AWalkableRampAheadLeavesTheSpeed) {
  // A 20° ramp whose face rises from below the crate's foot into the sweep.
  Box("ramp", {2.0f, 0.052f, 0}, {4, 1, 4}, kObstacleLayer, {0, 0, 20});
  engine::Physics::Current().SyncTransforms();
  ASSERT_TRUE(engine::Physics::Current().BoxCast({0, 0.5f, 0}, glm::vec3(0.45f), glm::quat(1, 0, 0, 0),
                                                 {1, 0, 0}, 0.18f, kObstacleMask))
      << "the sweep meets the ramp";
  EXPECT_EQ(Limit({4, 0, 0}), glm::vec3(4, 0, 0));
}

TEST_F(BoxCastTest, AnUnsupportedColliderWarnsAndPasses) {
  Box("wall", {0.6f, 0.5f, 0}, {0.2f, 4, 4});
  auto* sphere = character_->AddComponent<engine::SphereCollider>();
  logging::Capture capture;
  engine::Physics::Current().SyncTransforms();
  const glm::vec3 v = ObstacleCast::LimitVelocity({4, 1, 0}, character_->GetTransform(), 45.0f, 0.05f,
                                                  *sphere, kObstacleMask, 0.02f);
  EXPECT_EQ(v, glm::vec3(4, 1, 0));
  EXPECT_EQ(capture.Count(logging::Level::Warn, "Unsupported collider type: SphereCollider"), 1u);
}

}  // namespace
}  // namespace orvane::common
