/*
 * Checks RotateAround and SetUp on transforms in a fresh world, by comparing the resulting
 * position and directions with values worked out by hand. Angles are in degrees, and an unturned
 * transform looks along +Z with +Y up. The tables cover unnormalised and zero vectors as well as
 * ordinary turns.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TransformRotation.hpp"
#include "engine/core/World.hpp"

// Named: in a unity build it shares a unit with other tests of the same helpers.
namespace transform_rotation_test {

using engine::Object;

// Compares each component within 0.0001, because the rotations leave small rounding errors.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

struct RotationFixture : ::testing::Test {
  engine::World world;
  engine::World::Scope scope{world};
};

TEST_F(RotationFixture, RotateAroundSwingsThePositionAndTurnsTheRotation) {
  struct Case {
    const char* what;
    glm::vec3 start, point, axis;
    float degrees;
    glm::vec3 position, forward;
  };
  const Case cases[] = {
      {"a quarter turn about up", {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 90, {0, 0, -1}, {1, 0, 0}},
      {"about a line away from the origin", {3, 0, 2}, {2, 0, 2}, {0, 1, 0}, 180, {1, 0, 2}, {0, 0, -1}},
      {"an unnormalised axis", {0, 0, 4}, {0, 0, 0}, {0, 5, 0}, 90, {4, 0, 0}, {1, 0, 0}},
      {"on its own line: rolls in place", {0, 0, 5}, {0, 0, 0}, {0, 0, 1}, 30, {0, 0, 5}, {0, 0, 1}},
      {"a zero axis: nothing", {1, 2, 3}, {0, 0, 0}, {0, 0, 0}, 45, {1, 2, 3}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    Object* o = Object::Create(c.what);
    o->GetTransform().SetPosition(c.start);
    // In the first case a quarter turn about +Y swings (1, 0, 0) to (0, 0, -1) and turns the
    // forward direction from +Z to +X. The point is subtracted first: in the second, the offset
    // (1, 0, 0) becomes (-1, 0, 0), giving (1, 0, 2).
    engine::RotateAround(o->GetTransform(), c.point, c.axis, c.degrees);
    EXPECT_TRUE(Near(o->GetTransform().Position(), c.position)) << c.what;
    EXPECT_TRUE(Near(o->GetTransform().Forward(), c.forward)) << c.what;
  }
  // The roll about the line of sight tips the up direction only.
  Object* label = Object::Create("Label");
  label->GetTransform().SetPosition({0, 0, 5});
  engine::RotateAround(label->GetTransform(), {0, 0, 0}, {0, 0, 1}, 30);
  // A roll of 30 degrees takes up to (-sin 30, cos 30, 0).
  EXPECT_TRUE(Near(label->GetTransform().Up(), {-0.5f, 0.8660254f, 0}));
}

TEST_F(RotationFixture, RotateAroundWorksInTheWorldUnderATurnedScaledParent) {
  Object* parent = Object::Create("Parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetEulerAngles({0, 90, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  Object* child = Object::Create("Child", &parent->GetTransform());
  child->GetTransform().SetPosition({12, 0, 0});
  engine::RotateAround(child->GetTransform(), {10, 0, 0}, {0, 1, 0}, 90);
  // The world offset from the point is (2, 0, 0) and turns to (0, 0, -2). The parent's scale of 2
  // must not stretch it.
  EXPECT_TRUE(Near(child->GetTransform().Position(), {10, 0, -2}));
  EXPECT_TRUE(Near(child->GetTransform().Forward(), {0, 0, -1}));  // the parent's +X, turned once more
}

TEST_F(RotationFixture, SetUpTurnsTheShortestWayAndKeepsTheLineOfSight) {
  struct Case {
    const char* what;
    glm::vec3 euler, up;
  };
  const Case cases[] = {
      {"rolled: back upright", {0, 0, 40}, {0, 1, 0}},
      {"upside down: upright", {0, 0, 180}, {0, 1, 0}},
      {"upright: leaned sideways", {0, 0, 0}, {1, 0, 0}},
      {"an unnormalised direction", {0, 0, 40}, {0, 3, 0}},
  };
  for (const Case& c : cases) {
    Object* o = Object::Create(c.what);
    engine::Transform& t = o->GetTransform();
    t.SetEulerAngles(c.euler);
    engine::SetUp(t, c.up);
    EXPECT_TRUE(Near(t.Up(), glm::normalize(c.up))) << c.what;
    // For the upside-down case many half turns bring up back to +Y; this check accepts only one
    // that leaves forward alone.
    EXPECT_TRUE(Near(t.Forward(), {0, 0, 1})) << c.what;  // a roll is undone about the line of sight
  }
  Object* o = Object::Create("Zero");
  o->GetTransform().SetEulerAngles({0, 0, 40});
  const glm::quat before = o->GetTransform().Rotation();
  engine::SetUp(o->GetTransform(), {0, 0, 0});
  // Exact equality on purpose: a zero direction must leave the rotation untouched, not merely
  // close.
  EXPECT_EQ(o->GetTransform().Rotation(), before);
}

}  // namespace transform_rotation_test
