/*
 * Checks the vector and quaternion helpers against results worked out by hand, above all for
 * inputs where a plain formula would divide by zero: zero vectors, opposite directions and a
 * forward along up. Rotations are compared through a small helper at the top, since a quaternion
 * and its negation describe the same turn. Angles are in degrees, and a look rotation turns local
 * +z to the given direction with +y as up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Transform.hpp"
#include "engine/core/VectorMath.hpp"

namespace engine {
namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }
// The constructor takes w first, so this is the rotation that turns nothing.
const glm::quat kIdentity{1, 0, 0, 0};

TEST(VectorMath, InterpolationIsClampedToItsEnds) {
  struct Case {
    float t;
    glm::vec3 out;
  };
  // -1 and 3 lie outside 0..1 and must give the ends; 0.25 gives a quarter of 4, so x is 1.
  for (const Case& c : {Case{-1.0f, {0, 0, 0}}, Case{0.25f, {1, 0, 0}}, Case{3.0f, {4, 0, 0}}})
    EXPECT_TRUE(vec::ApproxEqual(vec::Lerp(glm::vec3(0), glm::vec3(4, 0, 0), c.t), c.out)) << c.t;
  const glm::quat a = Transform::FromEuler({0, 0, 0}), b = Transform::FromEuler({0, 90, 0});
  EXPECT_TRUE(Near(vec::Slerp(a, b, 2.0f), b));
  EXPECT_TRUE(Near(vec::Slerp(a, b, 0.5f), Transform::FromEuler({0, 45, 0})));
  // The shorter way round, also when b is stored with the other sign.
  EXPECT_TRUE(Near(vec::Slerp(a, -b, 0.5f), Transform::FromEuler({0, 45, 0})));
}

TEST(VectorMath, ZeroVectorsNeverGiveNaN) {
  EXPECT_EQ(vec::Normalized(glm::vec3(0)), glm::vec3(0));
  EXPECT_EQ(vec::Normalized(glm::vec2(0)), glm::vec2(0));
  EXPECT_TRUE(vec::ApproxEqual(vec::Normalized(glm::vec3(0, 3, 4)), {0, 0.6f, 0.8f}));
  EXPECT_FLOAT_EQ(vec::Angle(glm::vec3(0), glm::vec3(1, 0, 0)), 0.0f);
  EXPECT_TRUE(Near(vec::FromToRotation(glm::vec3(0), glm::vec3(1, 0, 0)), kIdentity));
  EXPECT_TRUE(Near(vec::FromToRotation(glm::vec3(1, 0, 0), glm::vec3(0)), kIdentity));
  EXPECT_TRUE(Near(vec::LookRotation(glm::vec3(0)), kIdentity));
  EXPECT_TRUE(Finite(vec::ProjectOnPlane({1, 2, 3}, glm::vec3(0))));
  EXPECT_TRUE(Finite(vec::ClampLength(glm::vec3(0), 1.0f)));
}

TEST(VectorMath, AnglesProjectionsRotationsAndLengths) {
  EXPECT_NEAR(vec::Angle({1, 0, 0}, {0, 0, 5}), 90.0f, 1e-4f);
  // The raw dot product is -2, outside the range of acos, so the lengths have to be divided out
  // first.
  EXPECT_NEAR(vec::Angle({1, 0, 0}, {-2, 0, 0}), 180.0f, 1e-4f);
  // The normal has length 2, so its squared length 4 must be divided out: 2 * 2 / 4 = 1 times the
  // normal takes away exactly y = 2.
  EXPECT_TRUE(vec::ApproxEqual(vec::ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3}));
  EXPECT_TRUE(vec::ApproxEqual(vec::ClampLength(glm::vec3(0, 3, 4), 1.0f), {0, 0.6f, 0.8f}));
  EXPECT_TRUE(vec::ApproxEqual(vec::ClampLength(glm::vec2(0.3f, 0.4f), 1.0f), {0.3f, 0.4f}));
  // The last direction is opposite to the start, where the cross product is zero and gives no axis
  // to turn about.
  for (glm::vec3 to : {glm::vec3(0, 0, 1), glm::vec3(1, 1, 0), glm::vec3(-1, 0, 0)}) {
    const glm::quat q = vec::FromToRotation({1, 0, 0}, to);
    EXPECT_TRUE(vec::ApproxEqual(q * glm::vec3(1, 0, 0), glm::normalize(to))) << to.x << to.y << to.z;
  }
  const glm::quat look = vec::LookRotation({1, 0, 0});
  EXPECT_TRUE(vec::ApproxEqual(look * glm::vec3(0, 0, 1), {1, 0, 0}));
  EXPECT_TRUE(vec::ApproxEqual(look * glm::vec3(0, 1, 0), {0, 1, 0}));
  EXPECT_TRUE(Finite(vec::LookRotation({0, 1, 0}) * glm::vec3(0, 0, 1))) << "forward along up";
}

TEST(VectorMath, EqualityIsWithinATinySquaredDistance) {
  // A gap of 5e-6 is about 2.5e-11 when squared and passes; 1e-4 is 1e-8 when squared and fails.
  EXPECT_TRUE(vec::ApproxEqual(glm::vec3(1, 1, 1), glm::vec3(1, 1, 1 + 5e-6f)));
  EXPECT_FALSE(vec::ApproxEqual(glm::vec3(1, 1, 1), glm::vec3(1, 1, 1 + 1e-4f)));
  EXPECT_TRUE(vec::ApproxEqual(glm::vec2(0, 0), glm::vec2(5e-6f, 0)));
}

}  // namespace
}  // namespace engine
