/*
 * Checks how a cone is approximated by a chain of spheres, and how a cast along an axis collects
 * the colliders those spheres overlap. The chain depends on length, angle, base radius and
 * precision, which are clamped first. Cast lists hits sphere by sphere, so one collider can appear
 * twice, and each sphere has a cap on its hits. Finds answers for a single collider and has to
 * agree with that list, cap included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "orvane/common/movement/OverlapCone.hpp"
#include "tests/orvane/common/movement/MovementScene.hpp"

namespace orvane::common {
namespace {

using namespace testing;

void ExpectSpheres(const OverlapCone& cone, const std::vector<OverlapSphereParameters>& expected) {
  // A size mismatch returns from this helper before anything is indexed; the calling test carries
  // on.
  ASSERT_EQ(cone.OverlapSpheres().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(cone.OverlapSpheres()[i].Offset, expected[i].Offset, 1e-3f) << i;
    EXPECT_NEAR(cone.OverlapSpheres()[i].Radius, expected[i].Radius, 1e-3f) << i;
  }
}

TEST(OverlapCone, TheChainRunsFromTheApexOutwardDownToTheBaseRadius) {
  // Radius over offset is sin 45, about 0.707, and the largest sphere ends at the cone's length:
  // 5.858 + 4.142 = 10. The next one ends half a radius short of that sphere's centre: 5.858 -
  // 2.071 = 3.787 = 2.218 + 1.569. One more step inward would give a radius of about 0.085, below
  // the base radius of 0.1, so the chain stops.
  ExpectSpheres(OverlapCone(10, 45, 0.1f, 0.5f),
                {{0.318f, 0.225f}, {0.840f, 0.594f}, {2.218f, 1.569f}, {5.858f, 4.142f}});
  // A sphere is kept while its radius exceeds the base radius: 0.594 > 0.5.
  ExpectSpheres(OverlapCone(10, 45, 0.5f, 0.5f), {{0.840f, 0.594f}, {2.218f, 1.569f}, {5.858f, 4.142f}});
  ExpectSpheres(OverlapCone(10, 45, 0.6f, 0.5f), {{2.218f, 1.569f}, {5.858f, 4.142f}});
}

TEST(OverlapCone, SettingsAreClamped) {
  struct Case {
    float angle, baseRadius, precision;
    float wantAngle, wantBase, wantPrecision;
  };
  // The angle is held to 0 to 89, the base radius to at least 0.1 and the precision to 0 to 1. The
  // last case lies within the limits and passes unchanged.
  for (const Case c : {Case{120, 0, 2, 89, 0.1f, 1}, Case{-5, 0.05f, -1, 0, 0.1f, 0},
                       Case{30, 0.4f, 0.3f, 30, 0.4f, 0.3f}}) {
    const OverlapCone cone(10, c.angle, c.baseRadius, c.precision);
    EXPECT_FLOAT_EQ(cone.Angle(), c.wantAngle);
    EXPECT_FLOAT_EQ(cone.BaseRadius(), c.wantBase);
    EXPECT_FLOAT_EQ(cone.Precision(), c.wantPrecision);
  }
}

TEST(OverlapCone, ADegenerateShapeBuildsNothingAndAResetKeepsTheOldSpheres) {
  MovementScene scene;
  auto* o = engine::Object::Create("target");
  o->GetTransform().SetPosition({0, 0, 5});
  o->AddComponent<engine::SphereCollider>();
  engine::Physics::Current().SyncTransforms();

  OverlapCone empty(0, 45, 0.1f, 0.5f);
  EXPECT_TRUE(empty.Cast({0, 0, 0}, {0, 0, 1}, engine::kAllLayers).empty());
  EXPECT_TRUE(OverlapCone(5, 0, 0.1f, 0.5f).OverlapSpheres().empty());

  OverlapCone cone(10, 45, 0.6f, 0.5f);
  // A zero length leaves the earlier chain in place, and the cast below still finds the target at
  // 5 through the sphere centred at 5.858.
  cone.ResetCone(0, 45, 0.6f, 0.5f);
  ExpectSpheres(cone, {{2.218f, 1.569f}, {5.858f, 4.142f}});
  EXPECT_FALSE(cone.Cast({0, 0, 0}, {0, 0, 1}, engine::kAllLayers).empty());
}

TEST(OverlapCone, CastFindsWhatIsInFrontPerSphereAndOnlyOnItsLayers) {
  MovementScene scene;
  auto place = [](glm::vec3 at, int layer) {
    auto* o = engine::Object::Create("c");
    o->SetLayer(layer);
    o->GetTransform().SetPosition(at);
    return o->AddComponent<engine::SphereCollider>();
  };
  // Spheres at 2.218 (r 1.569) and 5.858 (r 4.142) along +x.
  engine::Collider* inBoth = place({3.6f, 0, 0}, kCharacterLayer);
  engine::Collider* farOnly = place({8.5f, 0, 0}, kCharacterLayer);
  engine::Collider* behind = place({-3.0f, 0, 0}, kCharacterLayer);
  // Placed inside the far sphere, so the layer mask alone keeps it off the list.
  engine::Collider* otherLayer = place({6.0f, 0, 0}, kObstacleLayer);
  engine::Physics::Current().SyncTransforms();

  OverlapCone cone(10, 45, 0.6f, 0.5f);
  const auto& found = cone.Cast({0, 0, 0}, {5, 0, 0}, 1u << kCharacterLayer);  // the axis is normalised
  auto count = [&](engine::Collider* c) { return std::count(found.begin(), found.end(), c); };
  EXPECT_EQ(count(inBoth), 2) << "once per sphere";
  EXPECT_EQ(count(farOnly), 1);
  EXPECT_EQ(count(behind), 0);
  EXPECT_EQ(count(otherLayer), 0);
  EXPECT_EQ(found.size(), 3u);
}

// A crowd of more than a sphere's cap inside the cone: the test of one
// collider agrees, collider by collider, with whether the cast lists it,
// the cap included.
TEST(OverlapCone, FindsWhatTheCastListsCapIncluded) {
  MovementScene scene;
  std::vector<engine::Collider*> crowd;
  for (int i = 0; i < 3 * OverlapCone::kMaxPerSphere; ++i) {
    auto* o = engine::Object::Create("c");
    o->SetLayer(i % 5 == 0 ? kObstacleLayer : kCharacterLayer);
    // Rows of 20 run along x from 0.5 to 9.05, 0.4 apart in z starting at -2. Every fifth collider
    // is on a layer the cast leaves out.
    o->GetTransform().SetPosition(
        {0.5f + static_cast<float>(i % 20) * 0.45f, 0, static_cast<float>(i / 20) * 0.4f - 2.0f});
    crowd.push_back(o->AddComponent<engine::SphereCollider>());
  }
  // An inactive collider stays in the crowd, so Finds is compared with the cast for that case too.
  crowd.back()->GetObject().SetActive(false);
  engine::Physics::Current().SyncTransforms();

  OverlapCone cone(10, 45, 0.6f, 0.5f);
  const glm::vec3 tip{0, 0, 0}, axis{1, 0, 0.1f};
  const std::vector<engine::Collider*> listed = cone.Cast(tip, axis, 1u << kCharacterLayer);
  ASSERT_GT(listed.size(), static_cast<std::size_t>(OverlapCone::kMaxPerSphere)) << "the cap is reached";
  int inCone = 0, capped = 0;
  for (engine::Collider* c : crowd) {
    const bool expected = std::find(listed.begin(), listed.end(), c) != listed.end();
    EXPECT_EQ(cone.Finds(tip, axis, *c, 1u << kCharacterLayer), expected) << c->GetObject().InstanceId();
    inCone += expected ? 1 : 0;
    const glm::vec3 at = c->GetTransform().Position();
    // Counts active colliders on the right layer that the cast did not list although they lie in
    // the far sphere. That sphere is centred near (5.83, 0.58) with radius 4.142; the farthest
    // corner of this region, (2, -0.5), is about 3.98 away, so the cap is what left them out.
    capped += !expected && c->GetObject().Layer() == kCharacterLayer && c->GetObject().ActiveSelf() &&
                      at.x > 2.0f && at.x < 8.0f && std::abs(at.z) < 0.5f
                  ? 1
                  : 0;
  }
  EXPECT_GT(inCone, 0);
  EXPECT_GT(capped, 0) << "some of the crowd in the cone are left out by the cap";
}

}  // namespace
}  // namespace orvane::common
