/*
 * Tests the physics world directly through body ids, with no objects or components above it. One
 * group asks rays, casts, overlaps, penetration and bounds about scenes with simple sizes, so the
 * expected numbers can be worked out by hand. Another checks answers the world keeps between
 * calls, by making the same request in a form that cannot use the kept one or by comparing with
 * the pose and shape. The rest steps the world to check contact events, layer filtering, body
 * settings and refused input. Ids stay valid only until their body is destroyed, and reused slots
 * get new ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/physics/PhysicsWorld.hpp"

namespace engine {
namespace {

constexpr int kGround = 8, kEnemy = 9, kProps = 10;

// The size is the full edge length, not half of it: a box of size 1 at x = 3 spans 2.5 to 3.5.
// Bodies are solid and static unless asked otherwise.
BodyId AddBox(PhysicsWorld& w, glm::vec3 pos, glm::vec3 size, int layer, bool trigger = false,
              BodyKind kind = BodyKind::Static) {
  BodyDef d;
  d.shape = ShapeDef::Box(size);
  d.position = pos;
  d.layer = layer;
  d.trigger = trigger;
  d.kind = kind;
  return w.CreateBody(d);
}

BodyId AddSphere(PhysicsWorld& w, glm::vec3 pos, float r, int layer, bool trigger = false,
                 BodyKind kind = BodyKind::Static) {
  BodyDef d;
  d.shape = ShapeDef::Sphere(r);
  d.position = pos;
  d.layer = layer;
  d.trigger = trigger;
  d.kind = kind;
  return w.CreateBody(d);
}

// One scene for the query tests: a floor with its top at y = 0, an enemy sphere inside a larger
// trigger sphere with the same centre, and a unit cube on the floor. The tests' numbers are worked
// out from these places, so moving a body here changes the expected distances and counts.
class QueryScene : public ::testing::Test {
 protected:
  void SetUp() override {
    w.Layers().SetLayerName(kGround, "Ground");
    w.Layers().SetLayerName(kEnemy, "Enemy");
    w.Layers().SetLayerName(kProps, "Props");
    floor = AddBox(w, {0, -0.5f, 0}, {40, 1, 40}, kGround);
    enemy = AddSphere(w, {0, 1, 5}, 0.5f, kEnemy);
    // Same centre and layer as the enemy, so only the trigger choice can tell the two apart in a
    // query.
    enemyTrigger = AddSphere(w, {0, 1, 5}, 1.5f, kEnemy, true);
    prop = AddBox(w, {3, 0.5f, 0}, {1, 1, 1}, kProps);
    w.Step(0.02f);
  }
  PhysicsWorld w;
  BodyId floor, enemy, enemyTrigger, prop;
};

TEST_F(QueryScene, LayerNamesBuildMasksAndRejectDuplicates) {
  EXPECT_EQ(w.Layers().NameToLayer("Enemy"), kEnemy);
  EXPECT_EQ(w.Layers().NameToLayer("Missing"), -1);
  // A name that is not known adds no bit and does not spoil the others: the result is bits 8 and
  // 9, that is 256 + 512 = 768.
  EXPECT_EQ(w.Layers().GetMask({"Ground", "Enemy", "Missing"}), (1u << kGround) | (1u << kEnemy));
  // The name already belongs to layer 9, so giving it to layer 3 is refused.
  EXPECT_FALSE(w.Layers().SetLayerName(3, "Enemy"));
  // Layers are bits of a 32-bit mask, 0 to 31, so 32 is the first number out of range.
  EXPECT_FALSE(w.Layers().SetLayerName(32, "X"));
  EXPECT_EQ(w.Layers().LayerToName(-1), "");
}

TEST_F(QueryScene, RaycastFollowsMaskAndTriggerChoice) {
  const LayerMask ground = w.Layers().GetMask({"Ground"});
  const LayerMask enemies = w.Layers().GetMask({"Enemy"});
  auto hit = w.Raycast({0, 5, 0}, {0, -1, 0}, 100, ground);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, floor);
  EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
  EXPECT_FALSE(w.Raycast({0, 5, 0}, {0, -1, 0}, 100, enemies));
  EXPECT_FALSE(w.Raycast({0, 5, 0}, {0, -1, 0}, 4.9f, ground)) << "beyond the distance";
  EXPECT_FALSE(w.Raycast({0, 5, 0}, {0, 0, 0}, 100)) << "zero direction";

  // Along +z at the enemy's height: the trigger shell first unless ignored.
  auto withTriggers = w.Raycast({0, 1, 0}, {0, 0, 1}, 20, enemies, QueryTriggers::Collide);
  ASSERT_TRUE(withTriggers);
  EXPECT_EQ(withTriggers->body, enemyTrigger);
  // The shell's centre is 5 away and its radius 1.5, so the ray enters it at 3.5. The solid enemy
  // of radius 0.5 follows at 4.5.
  EXPECT_NEAR(withTriggers->distance, 3.5f, 1e-2f);
  auto solidOnly = w.Raycast({0, 1, 0}, {0, 0, 1}, 20, enemies, QueryTriggers::Ignore);
  ASSERT_TRUE(solidOnly);
  EXPECT_EQ(solidOnly->body, enemy);
  EXPECT_NEAR(solidOnly->distance, 4.5f, 1e-2f);
  w.SetQueriesHitTriggers(false);
  // The trigger argument is left out here, so the query follows the world-wide setting just
  // changed and passes through the shell.
  EXPECT_EQ(w.Raycast({0, 1, 0}, {0, 0, 1}, 20, enemies)->body, enemy);

  std::vector<RaycastHit> all;
  // An explicit Collide wins over the global setting, still off from above. The ray runs at y = 1
  // and x = 0, clear of the floor and the prop, so just the two spheres are listed, nearest first.
  w.RaycastAll({0, 1, 0}, {0, 0, 1}, 20, all, kAllLayers, QueryTriggers::Collide);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].body, enemyTrigger);
  EXPECT_EQ(all[1].body, enemy);
}

TEST_F(QueryScene, CastsReportDistanceOfFirstContact) {
  const LayerMask props = w.Layers().GetMask({"Props"});
  // The prop's near face is at x = 2.5.
  auto sphere = w.SphereCast({0, 0.5f, 0}, 0.5f, {1, 0, 0}, 10, props);
  ASSERT_TRUE(sphere);
  EXPECT_EQ(sphere->body, prop);
  // Distance is how far the shape travels, not where it touches: 2.5 to the face less the radius
  // 0.5 gives 2.0.
  EXPECT_NEAR(sphere->distance, 2.0f, 0.02f);
  EXPECT_NEAR(sphere->normal.x, -1.0f, 1e-2f);
  auto capsule = w.CapsuleCast({0, 0.3f, 0}, {0, 0.7f, 0}, 0.25f, {1, 0, 0}, 10, props);
  ASSERT_TRUE(capsule);
  // The same with a radius of 0.25: 2.5 - 0.25 = 2.25.
  EXPECT_NEAR(capsule->distance, 2.25f, 0.02f);
  // The box is given by half extents, unlike ShapeDef::Box. Its front starts at x = 0.5 and
  // travels 2.0; read as a full size it would be 2.25.
  auto box = w.BoxCast({0, 0.5f, 0}, {0.5f, 0.25f, 0.25f}, glm::quat(1, 0, 0, 0), {1, 0, 0}, 10, props);
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->distance, 2.0f, 0.05f);
  // The same cast that needs 2.0 to reach the prop, cut off at 1.5.
  EXPECT_FALSE(w.SphereCast({0, 0.5f, 0}, 0.5f, {1, 0, 0}, 1.5f, props));
  EXPECT_FALSE(w.SphereCast({0, 0.5f, 0}, 0.5f, {-1, 0, 0}, 10, props));
  // Starting inside the prop: it is an overlap, not an obstacle ahead.
  EXPECT_FALSE(w.SphereCast({3, 0.5f, 0}, 0.2f, {1, 0, 0}, 10, props));
  EXPECT_FALSE(w.SphereCast({3, 0.5f, 0}, 0.2f, {-1, 0, 0}, 10, props));
}

TEST_F(QueryScene, OverlapsFillTheCallersBufferWithMaskAndTriggers) {
  const LayerMask enemies = w.Layers().GetMask({"Enemy"});
  BodyId buffer[8];
  // 1.2 from the enemy's centre: inside the trigger shell, outside the body.
  EXPECT_EQ(w.OverlapSphere({0, 1, 3.8f}, 0.1f, buffer, enemies, QueryTriggers::Collide), 1);
  EXPECT_EQ(buffer[0], enemyTrigger);
  EXPECT_EQ(w.OverlapSphere({0, 1, 3.8f}, 0.1f, buffer, enemies, QueryTriggers::Ignore), 0);
  // The centres are 1.2 apart and the radii add up to 0.8 + 0.5 = 1.3, so the solid body is now
  // reached. With the radius 0.1 above they added up to only 0.6.
  EXPECT_EQ(w.OverlapSphere({0, 1, 3.8f}, 0.8f, buffer, enemies, QueryTriggers::Ignore), 1);
  EXPECT_EQ(w.OverlapSphere({0, 1, 3.8f}, 0.8f, buffer, kAllLayers, QueryTriggers::Collide), 2);
  // A box's corner region: the sphere's bounds overlap but the sphere does not.
  EXPECT_EQ(w.OverlapSphere({3.9f, 1.4f, 0.9f}, 0.3f, buffer, w.Layers().GetMask({"Props"})), 0);
  // A buffer of one stops at one.
  EXPECT_EQ(w.OverlapSphere({0, 0.5f, 2}, 10, std::span<BodyId>(buffer, 1), kAllLayers), 1);

  // The prop ends at z = 0.5. This box starts at 0.6 - 0.2 = 0.4 and overlaps it; the next one
  // starts at 0.6 and misses. Both stay above the floor.
  EXPECT_EQ(w.OverlapBox({3, 0.6f, 0.6f}, {0.5f, 0.5f, 0.2f}, glm::quat(1, 0, 0, 0), buffer, kAllLayers), 1);
  EXPECT_EQ(w.OverlapBox({3, 0.6f, 0.8f}, {0.5f, 0.5f, 0.2f}, glm::quat(1, 0, 0, 0), buffer, kAllLayers), 0);
  // The prop's top is at y = 1. The first capsule reaches down to 1.3 - 0.6 = 0.7, the second only
  // to 1.1.
  EXPECT_EQ(w.OverlapCapsule({3, 1.3f, -1.2f}, {3, 1.3f, 1.2f}, 0.6f, buffer, kAllLayers), 1);
  EXPECT_EQ(w.OverlapCapsule({3, 1.7f, -1.2f}, {3, 1.7f, 1.2f}, 0.6f, buffer, kAllLayers), 0);
  EXPECT_TRUE(w.CheckSphere({3, 1.2f, 0}, 0.3f));
  EXPECT_FALSE(w.CheckSphere({3, 1.6f, 0}, 0.3f));
  // The far end reaches z = 4.2 + 0.4 = 4.6, just past the enemy's near side at 4.5.
  EXPECT_TRUE(w.CheckCapsule({0, 1, 3.2f}, {0, 1, 4.2f}, 0.4f, enemies, QueryTriggers::Ignore));

  // Takes effect without a step. Triggers are ignored in the query because the shell around the
  // enemy is still on and would be found.
  w.SetEnabled(enemy, false);
  EXPECT_EQ(w.OverlapSphere({0, 1, 5}, 0.1f, buffer, enemies, QueryTriggers::Ignore), 0) << "switched off";
}

// Many bodies of both kinds in a row and chains of spheres over them, as a
// cone search casts: the one-walk form must find, sphere by sphere, what one
// query per sphere finds, in the same order and with the same cap; and the
// test of one body must say of each body whether that search lists it.
// A shape cast made for a body is remembered on it and answered again while
// nothing in its way changed: after every kind of change it must answer as a
// cast made for nobody does.
TEST(PhysicsQueries, ARememberedCastSeesEveryChangeInItsWay) {
  PhysicsWorld w;
  const BodyId floor = AddBox(w, {0, -0.5f, 0}, {40, 1, 40}, kGround);
  // The body the cast is made for, out of its way.
  const BodyId mover = AddBox(w, {15, 1, 15}, {1, 2, 1}, kProps, false, BodyKind::Kinematic);
  const LayerMask mask = (1u << kGround) | (1u << kProps);
  // The height is the full length including the caps, so the capsule reaches 0.9 below its centre.
  // Cast from y = 2 it starts 1.1 above the floor, well within the distance of 3.
  const ShapeDef capsule = ShapeDef::Capsule(0.4f, 1.8f);
  // The same cast each time; only the body it is made for differs. An empty id asks for nobody,
  // which gives the fresh answer to compare with.
  auto cast = [&](BodyId forBody) {
    return w.ShapeCast(capsule, {0, 2, 0}, glm::quat(1, 0, 0, 0), {0, -1, 0}, 3.0f, mask,
                       QueryTriggers::Ignore, forBody);
  };
  // Asks for the remembered answer first and then the fresh one, and wants them equal to the last
  // bit. Returns the body met, or an empty id when either cast met nothing, so the caller can also
  // check which body it was.
  auto hit = [&](const char* step) -> BodyId {
    const auto remembered = cast(mover);
    const auto fresh = cast(BodyId{});
    EXPECT_EQ(remembered.has_value(), fresh.has_value()) << step;
    if (!remembered || !fresh) return BodyId{};
    EXPECT_EQ(remembered->body, fresh->body) << step;
    EXPECT_EQ(remembered->distance, fresh->distance) << step;
    EXPECT_EQ(remembered->point, fresh->point) << step;
    EXPECT_EQ(remembered->normal, fresh->normal) << step;
    return remembered->body;
  };
  EXPECT_EQ(hit("the floor"), floor);
  EXPECT_EQ(hit("asked again"), floor);
  const BodyId box = AddBox(w, {5, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, kProps);
  // A new body away from the path must not alter the answer, whether or not the remembered one is
  // dropped for it.
  EXPECT_EQ(hit("a box made elsewhere"), floor);
  w.SetPose(box, {0, 0.25f, 0}, glm::quat(1, 0, 0, 0));
  // The box's top is at y = 0.5, so it is now met before the floor, after 0.6 instead of 1.1.
  EXPECT_EQ(hit("the box moved into the way"), box);
  w.SetLayer(box, kEnemy);
  EXPECT_EQ(hit("the box left the mask"), floor);
  w.SetLayer(box, kProps);
  EXPECT_EQ(hit("back in the mask"), box);
  w.SetTrigger(box, true);
  EXPECT_EQ(hit("a trigger now"), floor);
  // Two changes with no cast in between: the answer has to reflect the state at the time of
  // asking, not one change at a time.
  w.SetTrigger(box, false);
  w.SetEnabled(box, false);
  EXPECT_EQ(hit("switched off"), floor);
  w.SetEnabled(box, true);
  EXPECT_EQ(hit("switched on"), box);
  const float low = cast(mover)->distance;
  // The top rises from 0.5 to 1.25 while the body met stays the same, so only the distance gives
  // away an answer that was kept too long.
  w.SetShape(box, ShapeDef::Box({0.5f, 2.0f, 0.5f}));
  EXPECT_EQ(hit("grown taller"), box);
  EXPECT_LT(cast(mover)->distance, low);
  w.DestroyBody(box);
  EXPECT_EQ(hit("destroyed"), floor);
  // Within the bounds of the cast but beside the capsule's path: met only
  // once it moves.
  const BodyId pebble = AddBox(w, {0.37f, 0.25f, 0.37f}, {0.05f, 0.05f, 0.05f}, kProps);
  // The pebble's nearest corner is 0.345 out along both x and z, inside the capsule's bounds of
  // 0.4 but 0.49 from its axis, beyond the radius.
  EXPECT_EQ(hit("a pebble beside the path"), floor);
  w.SetPose(pebble, {0, 0.25f, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(hit("the pebble moved into the path"), pebble);
  w.DestroyBody(pebble);
  w.SetGroup(mover, 7);
  w.SetGroup(floor, 7);
  // Asked directly and not through hit(): a cast for nobody has no group, would still meet the
  // floor, and the comparison would fail.
  EXPECT_FALSE(cast(mover)) << "the floor is in the body's own group now";
  // Group 0 means no group, so the floor counts again although it is still in group 7.
  w.SetGroup(mover, 0);
  EXPECT_EQ(cast(mover)->body, floor);

  // A falling, sliding body moves only in the steps.
  BodyDef ball;
  ball.shape = ShapeDef::Sphere(0.3f);
  ball.position = {3.0f, 0.6f, 0.0f};
  ball.layer = kProps;
  ball.kind = BodyKind::Dynamic;
  const BodyId rolling = w.CreateBody(ball);
  // At 6 units a second the ball covers 0.12 per step, so it needs about 25 of the 40 steps to get
  // from x = 3 to under the cast.
  w.SetVelocity(rolling, {-6.0f, 0.0f, 0.0f});
  bool metTheBall = false;
  for (int i = 0; i < 40; ++i) {
    w.Step(0.02f);
    // The call has to run in every step, because it also compares the remembered answer with the
    // fresh one. |= does not short-circuit, so it goes on after the ball was met.
    metTheBall |= hit("a step of the ball") == rolling;
  }
  EXPECT_TRUE(metTheBall);
}

// The push out of overlaps asked for a body is remembered the same way.
TEST(PhysicsQueries, ARememberedPushOutSeesEveryChangeAroundIt) {
  PhysicsWorld w;
  AddBox(w, {0, -0.5f, 0}, {40, 1, 40}, kGround);
  const BodyId mover = AddBox(w, {15, 1, 15}, {1, 2, 1}, kProps, false, BodyKind::Kinematic);
  const ShapeDef capsule = ShapeDef::Capsule(0.4f, 1.8f);
  // Asks for the same push twice, remembered and fresh, and requires exact equality. The value is
  // returned so the caller can also compare it with earlier ones.
  auto push = [&](const char* step) {
    const glm::vec3 at{0.0f, 0.85f, 0.0f};  // its foot 5 cm into the floor
    const glm::vec3 remembered = w.ShapeDepenetration(capsule, at, glm::quat(1, 0, 0, 0), kAllLayers, mover);
    const glm::vec3 fresh = w.ShapeDepenetration(capsule, at, glm::quat(1, 0, 0, 0), kAllLayers, BodyId{});
    EXPECT_EQ(remembered, fresh) << step;
    return remembered;
  };
  const glm::vec3 fromTheFloor = push("the floor");
  EXPECT_GT(fromTheFloor.y, 0.0f);
  EXPECT_EQ(push("asked again"), fromTheFloor);
  // The wall's near face is at x = 0.3 and the capsule reaches 0.4, so it has to be pushed
  // sideways as well as up.
  const BodyId wall = AddBox(w, {0.5f, 1, 0}, {0.4f, 2, 2}, kProps);
  EXPECT_NE(push("a wall made into it"), fromTheFloor);
  w.SetPose(wall, {5, 1, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(push("the wall moved away"), fromTheFloor);
  // Moved back and switched off before the next ask, so the wall is in place but must not push.
  w.SetPose(wall, {0.5f, 1, 0}, glm::quat(1, 0, 0, 0));
  w.SetEnabled(wall, false);
  EXPECT_EQ(push("the wall switched off"), fromTheFloor);
  w.SetEnabled(wall, true);
  w.SetShape(wall, ShapeDef::Box({0.2f, 2, 2}));
  // The face is now at x = 0.4, exactly at the capsule's edge, so no particular push is expected;
  // only remembered and fresh must agree.
  push("the wall made thinner");
  w.DestroyBody(wall);
  EXPECT_EQ(push("the wall destroyed"), fromTheFloor);
}

// The expected list is built from single-sphere queries and compared as a whole with the combined
// search. A body reached by two spheres stands in the list twice, once for each.
TEST(PhysicsQueries, SeveralSpheresFindWhatOneQueryPerSphereFinds) {
  PhysicsWorld w;
  std::vector<BodyId> bodies;
  for (int i = 0; i < 40; ++i) {
    // A grid of ten columns and four rows, with a sphere and a box per cell. Spheres land at even
    // places of the list and boxes at odd ones.
    const float x = static_cast<float>(i % 10) * 1.1f, z = static_cast<float>(i / 10) * 1.3f;
    // Layers, triggers and kinematic bodies repeat every 2, 7 and 3 spheres, so the combinations
    // are mixed and mask and trigger choice both have something to filter.
    bodies.push_back(AddSphere(w, {x, 0.5f, z}, 0.4f, kEnemy + i % 2, i % 7 == 0,
                               i % 3 == 0 ? BodyKind::Kinematic : BodyKind::Static));
    bodies.push_back(AddBox(w, {x + 0.5f, 0.5f, z + 0.6f}, {0.3f, 1.0f, 0.3f}, kProps));
  }
  w.SetEnabled(bodies[2], false);
  // The dead id stays in the list on purpose: SpheresFind is asked about it below and must say no.
  w.DestroyBody(bodies[5]);
  w.Step(0.02f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    // Centre in x, y, z and radius in w.
    std::vector<glm::vec4> spheres;
    // The cap holds for each sphere separately, so a chain can find up to this number times its
    // length.
    std::size_t perSphere;
    LayerMask mask;
    QueryTriggers triggers;
  };
  // Includes the edges: a cap of 0, an empty chain, a sphere touching nothing, and negative or NaN
  // values, which must leave the other spheres' results and counts as they are.
  const Case cases[] = {
      {"a cone's chain",
       {{0.5f, 0.5f, 0.5f, 0.3f}, {1.5f, 0.5f, 1.0f, 0.7f}, {3.0f, 0.5f, 2.0f, 1.4f}},
       64,
       kAllLayers,
       QueryTriggers::UseGlobal},
      {"one layer, triggers off",
       {{2, 0.5f, 2, 1.5f}, {6, 0.5f, 3, 2.5f}},
       64,
       1u << kEnemy,
       QueryTriggers::Ignore},
      {"capped per sphere", {{4, 0.5f, 2, 6.0f}, {1, 0.5f, 1, 3.0f}}, 3, kAllLayers, QueryTriggers::Collide},
      {"one each", {{0.5f, 0.5f, 0.5f, 1.0f}, {3, 0.5f, 1.5f, 2.0f}}, 1, kAllLayers, QueryTriggers::Collide},
      {"none each", {{0.5f, 0.5f, 0.5f, 1.0f}}, 0, kAllLayers, QueryTriggers::Collide},
      {"a sphere that misses between two that hit",
       {{0, 0.5f, 0, 1}, {50, 0, 50, 1}, {9, 0.5f, 3.9f, 1}},
       64,
       kAllLayers,
       QueryTriggers::UseGlobal},
      {"negative and broken radii find nothing",
       {{1, 0.5f, 1, -1}, {2, 0.5f, 2, 2}, {2, 0.5f, 2, nan}, {nan, 0, 0, 1}},
       64,
       kAllLayers,
       QueryTriggers::UseGlobal},
      {"none", {}, 64, kAllLayers, QueryTriggers::UseGlobal},
  };
  for (const Case& c : cases) {
    std::vector<BodyId> expected;
    std::vector<int> expectedCounts;
    for (const glm::vec4& s : c.spheres) {
      // The size of the buffer is what caps the single query, so it is made as large as the case's
      // cap, down to empty for 0.
      std::vector<BodyId> buffer(c.perSphere);
      const int n = w.OverlapSphere(glm::vec3(s), s.w, std::span<BodyId>(buffer), c.mask, c.triggers);
      expected.insert(expected.end(), buffer.begin(), buffer.begin() + n);
      expectedCounts.push_back(n);
    }
    std::vector<BodyId> found;
    // Filled with -1, which is no valid count, so an entry that the search did not write shows up
    // in the comparison.
    std::vector<int> counts(c.spheres.size(), -1);
    w.OverlapSpheres(c.spheres, c.perSphere, found, counts, c.mask, c.triggers);
    EXPECT_EQ(found, expected) << c.name;
    EXPECT_EQ(counts, expectedCounts) << c.name;
    for (const BodyId body : bodies) {
      const bool listed = std::find(found.begin(), found.end(), body) != found.end();
      // Must respect the cap too: a body that touches a sphere but was cut off from the list
      // counts as not found.
      EXPECT_EQ(w.SpheresFind(body, c.spheres, c.perSphere, c.mask, c.triggers), listed)
          << c.name << ", body " << body.index;
    }
  }
}

TEST_F(QueryScene, PenetrationPushesTheFirstBodyOut) {
  BodyDef d;
  d.shape = ShapeDef::Sphere(1.0f);
  const BodyId a = w.CreateBody(d);
  const BodyId b = w.CreateBody(d);
  const glm::quat id(1, 0, 0, 0);
  // The poses passed in are used, not those of the bodies, which both lie at the origin. Two unit
  // spheres 0.5 apart need 2 - 0.5 = 1.5 to part, and the direction moves the first one.
  auto p = w.ComputePenetration(a, {0.5f, 10, 0}, id, b, {0, 10, 0}, id);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->direction.x, 1.0f, 1e-2f);
  EXPECT_NEAR(p->distance, 1.5f, 2e-2f);
  // 2.5 apart is more than the two radii together, so there is no overlap and no result.
  EXPECT_FALSE(w.ComputePenetration(a, {2.5f, 10, 0}, id, b, {0, 10, 0}, id));

  // A mesh as the first body: the push is turned round.
  auto mesh = std::make_shared<TriangleMesh>();
  // A flat square of two triangles, wound so that their normals point up.
  mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  BodyDef md;
  md.shape = ShapeDef::Mesh(mesh);
  const BodyId ground = w.CreateBody(md);
  // The sphere's centre is 0.8 above the surface and its radius is 1, so it sinks in by 0.2 and is
  // pushed up by that much.
  auto up = w.ComputePenetration(a, {0, 20.8f, 0}, id, ground, {0, 20, 0}, id);
  ASSERT_TRUE(up);
  EXPECT_NEAR(up->direction.y, 1.0f, 1e-2f);
  EXPECT_NEAR(up->distance, 0.2f, 2e-2f);
  auto down = w.ComputePenetration(ground, {0, 20, 0}, id, a, {0, 20.8f, 0}, id);
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->direction.y, -1.0f, 1e-2f);
}

TEST_F(QueryScene, BoundsAndClosestPoint) {
  glm::vec3 min, max;
  w.Bounds(prop, min, max);
  // The bounds may be slightly larger than the shape, hence the wide tolerance compared with the
  // closest points below.
  EXPECT_NEAR(min.x, 2.5f, 0.05f);
  EXPECT_NEAR(max.y, 1.0f, 0.05f);
  const glm::vec3 c = w.ClosestPoint(prop, {10, 0.5f, 0});
  // Straight out from the prop's side, so the answer is its face at x = 3 + 0.5. A point inside
  // comes back unchanged, as the next check shows.
  EXPECT_NEAR(c.x, 3.5f, 1e-4f);
  const glm::vec3 inside = w.ClosestPoint(prop, {3, 0.5f, 0});
  EXPECT_NEAR(inside.x, 3.0f, 1e-4f);
  const glm::vec3 s = w.ClosestPoint(enemy, {0, 1, 0});
  EXPECT_NEAR(s.z, 4.5f, 1e-4f);
}

// Bounds are kept between asks: every change of what they are made of must
// show in the next answer, exactly as working them out afresh would give.
TEST(PhysicsQueries, KeptBoundsFollowEveryChangeOfTheBody) {
  PhysicsWorld w;
  AddBox(w, {0, -0.5f, 0}, {40, 1, 40}, 0);
  BodyDef d;
  d.shape = ShapeDef::Box({1, 1, 1});
  d.kind = BodyKind::Dynamic;
  d.position = {0, 5, 0};
  const BodyId box = w.CreateBody(d);
  const auto bounds = [&] {
    glm::vec3 min, max;
    w.Bounds(box, min, max);
    return std::pair{min, max};
  };
  const auto at = [](glm::vec3 centre, glm::vec3 half) { return std::pair{centre - half, centre + half}; };
  const glm::vec3 half{0.5f, 0.5f, 0.5f};
  // Lets each corner be off by up to 0.05, since the world's bounds can carry a small margin.
  const auto near = [](std::pair<glm::vec3, glm::vec3> a, std::pair<glm::vec3, glm::vec3> b) {
    return glm::all(glm::lessThan(glm::abs(a.first - b.first), glm::vec3(0.05f))) &&
           glm::all(glm::lessThan(glm::abs(a.second - b.second), glm::vec3(0.05f)));
  };
  EXPECT_TRUE(near(bounds(), at({0, 5, 0}, half)));
  // Exact, unlike the other checks: with nothing changed between, both answers must be identical.
  EXPECT_EQ(bounds(), bounds()) << "asked twice";
  for (int i = 0; i < 10; ++i) w.Step(0.02f);
  const float fallen = w.Position(box).y;
  // Guards the next check: if the box had not fallen, bounds kept from the start would pass
  // unnoticed.
  ASSERT_LT(fallen, 4.9f);
  EXPECT_TRUE(near(bounds(), at({0, fallen, 0}, half))) << "after falling";
  // Kinematic from here on, so gravity plays no part and the box is where it was last put.
  w.SetKind(box, BodyKind::Kinematic);
  w.SetPose(box, {3, 2, 1}, glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(near(bounds(), at({3, 2, 1}, half))) << "placed";
  w.SetShape(box, ShapeDef::Box({4, 2, 2}));
  EXPECT_TRUE(near(bounds(), at({3, 2, 1}, {2, 1, 1}))) << "reshaped";
  w.SetPose(box, {3, 2, 1}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  // A quarter turn about y swaps the extents along x and z: half sizes (2, 1, 1) become (1, 1, 2).
  EXPECT_TRUE(near(bounds(), at({3, 2, 1}, {1, 1, 2}))) << "turned";
  w.DestroyBody(box);
  BodyDef s;
  s.shape = ShapeDef::Sphere(0.25f);
  s.position = {-4, 1, 0};
  // Made right after the box was destroyed, so it may take over its slot. The old box's bounds
  // must not be handed out for it.
  const BodyId other = w.CreateBody(s);
  glm::vec3 min, max;
  w.Bounds(other, min, max);
  EXPECT_TRUE(near({min, max}, at({-4, 1, 0}, glm::vec3(0.25f)))) << "a new body in a freed slot";
}

// A sphere off its body's origin, the body turned a quarter about y: the
// centre turns with the body (from +x to -z), the sphere looks the same.
TEST(PhysicsQueries, AnOffCentreSphereOnATurnedBodyIsFoundWhereItsCentreTurnedTo) {
  PhysicsWorld w;
  BodyDef d;
  d.shape = ShapeDef::Sphere(0.5f, {2, 0, 0});
  d.position = {10, 1, 10};
  d.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  const BodyId ball = w.CreateBody(d);
  w.Step(0.02f);
  BodyId buffer[4];
  // The offset (2, 0, 0) turns to (0, 0, -2), which puts the centre at z = 10 - 2 = 8.
  const glm::vec3 centre{10, 1, 8};
  EXPECT_EQ(w.OverlapSphere(centre, 0.1f, buffer, kAllLayers), 1) << "at the turned centre";
  EXPECT_EQ(w.OverlapSphere({12, 1, 10}, 0.1f, buffer, kAllLayers), 0) << "where the centre was unturned";
  // The probe's radius is 0.1, so it touches up to 0.6 from the centre: 0.65 misses and 0.55 below
  // hits.
  EXPECT_EQ(w.OverlapSphere(centre + glm::vec3(0, 0.65f, 0), 0.1f, buffer, kAllLayers), 0) << "just above";
  EXPECT_EQ(w.OverlapSphere(centre + glm::vec3(0, 0.55f, 0), 0.1f, buffer, kAllLayers), 1) << "touching";
  const glm::vec3 onTop = w.ClosestPoint(ball, centre + glm::vec3(0, 3, 0));
  EXPECT_NEAR(onTop.x, 10.0f, 1e-4f);
  EXPECT_NEAR(onTop.y, 1.5f, 1e-4f);
  EXPECT_NEAR(onTop.z, 8.0f, 1e-4f);
  const glm::vec3 inside = centre + glm::vec3(0.1f, 0.2f, 0);
  EXPECT_NEAR(glm::length(w.ClosestPoint(ball, inside) - inside), 0.0f, 1e-4f) << "a point inside is its own";
}

// Two balls alike except for layer and x fall onto a floor on layer 1. Only layer 2 is set to
// ignore it, so one ball drops through and the other, as a control, comes to rest on it.
TEST(PhysicsLayerMatrix, IgnoredLayersPassThroughEachOther) {
  PhysicsWorld w;
  AddBox(w, {0, -0.5f, 0}, {20, 1, 20}, 1);
  BodyDef ball;
  ball.shape = ShapeDef::Sphere(0.5f);
  ball.kind = BodyKind::Dynamic;
  ball.position = {0, 2, 0};
  ball.layer = 2;
  const BodyId falls = w.CreateBody(ball);
  ball.position = {3, 2, 0};
  ball.layer = 3;
  const BodyId rests = w.CreateBody(ball);
  w.Layers().SetIgnoreCollision(1, 2, true);
  // Called after the layers were edited and before the steps, so that the world works with the new
  // pairs.
  w.RefreshLayerMatrix();
  for (int i = 0; i < 100; ++i) w.Step(0.02f);
  EXPECT_LT(w.Position(falls).y, -1.0f);
  EXPECT_NEAR(w.Position(rests).y, 0.5f, 0.05f);
}

struct Recorder {
  struct Entry {
    ContactPhase phase;
    bool trigger;
    BodyId a, b;
  };
  std::vector<Entry> log;
  int Count(ContactPhase phase) const {
    int n = 0;
    // Adds the comparison itself, which is 1 for a matching phase and 0 otherwise.
    for (const auto& e : log) n += e.phase == phase;
    return n;
  }
  void Attach(PhysicsWorld& w) {
    // The listener holds a pointer to this recorder, so the recorder must not be copied or moved
    // elsewhere once attached.
    w.SetContactListener([this](const ContactEvent& e) { log.push_back({e.phase, e.trigger, e.a, e.b}); });
  }
};

// A static trigger spanning x from -1 to 1 and a kinematic capsule of radius 0.4 that starts well
// outside at -5. They overlap while the capsule's x is between -1.4 and 1.4. The listener is
// attached before the bodies exist, so no event is missed.
class TriggerScene : public ::testing::Test {
 protected:
  void SetUp() override {
    rec.Attach(w);
    trigger = AddBox(w, {0, 1, 0}, {2, 2, 2}, 0, true);
    BodyDef d;
    d.shape = ShapeDef::Capsule(0.4f, 1.8f);
    d.kind = BodyKind::Kinematic;
    d.position = {-5, 1, 0};
    mover = w.CreateBody(d);
  }
  // Places the mover and steps once; the step is what finds the new contacts and reports them.
  void MoveTo(float x) {
    w.SetPose(mover, {x, 1, 0}, glm::quat(1, 0, 0, 0));
    w.Step(0.02f);
  }
  PhysicsWorld w;
  Recorder rec;
  BodyId trigger, mover;
};

TEST_F(TriggerScene, EnterStayExitWhenMovingThrough) {
  // In strides of 0.5 the overlapping places are -1, -0.5, 0, 0.5 and 1: one enter, then four
  // stays, then the exit at 1.5.
  for (float x = -5; x <= 5; x += 0.5f) MoveTo(x);
  EXPECT_EQ(rec.Count(ContactPhase::Enter), 1);
  EXPECT_EQ(rec.Count(ContactPhase::Exit), 1);
  EXPECT_GT(rec.Count(ContactPhase::Stay), 3);
  ASSERT_FALSE(rec.log.empty());
  EXPECT_TRUE(rec.log.front().trigger);
  EXPECT_EQ(rec.log.front().phase, ContactPhase::Enter);
  EXPECT_EQ(rec.log.back().phase, ContactPhase::Exit);
}

TEST_F(TriggerScene, SwitchingOffOrDestroyingSendsExitAtOnce) {
  MoveTo(0);
  ASSERT_EQ(rec.Count(ContactPhase::Enter), 1);
  w.SetEnabled(trigger, false);
  EXPECT_EQ(rec.Count(ContactPhase::Exit), 1) << "sent by the switch itself";
  MoveTo(0.1f);
  // The step after the switch also finds the pair apart and must not report that a second time.
  EXPECT_EQ(rec.Count(ContactPhase::Exit), 1) << "no second exit";
  w.SetEnabled(trigger, true);
  MoveTo(0);
  EXPECT_EQ(rec.Count(ContactPhase::Enter), 2);
  w.DestroyBody(mover);
  EXPECT_EQ(rec.Count(ContactPhase::Exit), 2);
  w.Step(0.02f);
  // The same rule for destruction: the exit went out with DestroyBody, and the next step has
  // nothing left to send.
  EXPECT_EQ(rec.Count(ContactPhase::Exit), 2);
}

TEST_F(TriggerScene, BodyDestroyedByAHookGetsNoMoreEventsThatStep) {
  AddBox(w, {0.5f, 1, 0}, {2, 2, 2}, 0, true);  // a second trigger where the first is
  // Replaces the fixture's listener. The event is logged before the mover is destroyed, because
  // destroying it sends an exit of its own.
  w.SetContactListener([this](const ContactEvent& e) {
    rec.log.push_back({e.phase, e.trigger, e.a, e.b});
    if (e.phase == ContactPhase::Enter) w.DestroyBody(mover);
  });
  MoveTo(0);
  // The mover stands in both triggers, but it dies in the first enter, so the second pair must
  // stay silent: one enter and one exit in all.
  EXPECT_EQ(rec.Count(ContactPhase::Enter), 1);
  EXPECT_EQ(rec.Count(ContactPhase::Exit), 1);
  w.Step(0.02f);
  EXPECT_EQ(rec.log.size(), 2u);
}

TEST_F(TriggerScene, StaticBodiesDoNotReportWithEachOther) {
  AddBox(w, {0, 1, 0}, {1, 1, 1}, 0);  // a static box inside the static trigger
  // A step with the mover far away, so anything logged could only come from the two static bodies.
  MoveTo(-5);
  EXPECT_TRUE(rec.log.empty());
}

TEST(PhysicsContacts, FallingBodyTouchesTheFloorWithUpwardNormal) {
  PhysicsWorld w;
  Recorder rec;
  std::vector<ContactEvent> enters;
  w.SetContactListener([&](const ContactEvent& e) {
    if (e.phase == ContactPhase::Enter) enters.push_back(e);
  });
  const BodyId floor = AddBox(w, {0, -0.5f, 0}, {20, 1, 20}, 0);
  BodyDef ball;
  ball.shape = ShapeDef::Sphere(0.5f);
  ball.kind = BodyKind::Dynamic;
  ball.position = {0, 2, 0};
  const BodyId b = w.CreateBody(ball);
  for (int i = 0; i < 200; ++i) w.Step(0.02f);
  // Exactly one enter in four seconds: the ball must not bounce clear of the floor and touch it
  // again.
  ASSERT_EQ(enters.size(), 1u);
  const ContactEvent& e = enters[0];
  EXPECT_FALSE(e.trigger);
  ASSERT_GT(e.pointCount, 0);
  EXPECT_EQ(e.a, floor);
  EXPECT_EQ(e.b, b);
  // The normal points from b towards a. With the floor as a and the ball as b that is straight
  // down.
  EXPECT_NEAR(e.points[0].normal.y, -1.0f, 1e-2f) << "from the ball towards the floor";
  EXPECT_NEAR(w.Position(b).y, 0.5f, 0.05f);
  EXPECT_TRUE(w.Sleeping(b)) << "a resting body falls asleep";
}

TEST(PhysicsBodies, RigidBodySettings) {
  PhysicsWorld w;
  BodyDef d;
  d.shape = ShapeDef::Box({1, 1, 1});
  d.kind = BodyKind::Dynamic;
  d.mass = 2.0f;
  d.useGravity = false;
  const BodyId b = w.CreateBody(d);
  w.AddImpulse(b, {4, 0, 0});
  // An impulse is divided by the mass: 4 / 2 = 2 units a second, visible at once without a step.
  // One step of 0.02 s then moves the body by 0.04.
  EXPECT_NEAR(w.Velocity(b).x, 2.0f, 1e-4f);
  w.Step(0.02f);
  EXPECT_NEAR(w.Position(b).x, 0.04f, 1e-3f);
  EXPECT_NEAR(w.Position(b).y, 0.0f, 1e-5f) << "no gravity";
  w.SetFreeze(b, kFreezePositionX);
  w.SetVelocity(b, {3, 0, 0});
  w.Step(0.02f);
  // Unfrozen, a speed of 3 would have carried it another 0.06.
  EXPECT_NEAR(w.Position(b).x, 0.04f, 1e-3f) << "frozen along x";
  w.SetFreeze(b, kFreezeNone);
  w.SetUseGravity(b, true);
  // Clears what the earlier parts left, so that the speed checked below comes from gravity alone.
  w.SetVelocity(b, {0, 0, 0});
  w.Step(0.1f);
  EXPECT_LT(w.Velocity(b).y, -0.9f);
  w.SetKind(b, BodyKind::Kinematic);
  w.Step(0.1f);
  // Turning kinematic drops the speed gained while falling.
  EXPECT_EQ(w.Velocity(b), glm::vec3(0.0f));
  w.DestroyBody(b);
  EXPECT_FALSE(w.Exists(b));
  const BodyId again = w.CreateBody(d);
  // The slot is used again, but the id as a whole differs. That is why an old id is recognised as
  // dead instead of reaching the new body.
  EXPECT_EQ(again.index, b.index);
  EXPECT_NE(again, b) << "a reused slot gets a new id";
  EXPECT_FALSE(w.Exists(b));
}

TEST(PhysicsBodies, PosesAndQueriesThatAreNotFiniteAreRefused) {
  PhysicsWorld w;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const BodyId b = AddBox(w, {1, 2, 3}, {1, 1, 1}, 0);
  w.SetPose(b, {nan, 0, 0}, glm::quat(1, 0, 0, 0));
  // A pose that is not finite is refused as a whole, and the body stays where it was.
  EXPECT_EQ(w.Position(b), glm::vec3(1, 2, 3));
  EXPECT_FALSE(w.Raycast({nan, 0, 0}, {1, 0, 0}, 10));
  EXPECT_FALSE(w.SphereCast({0, 0, 0}, 0.5f, {nan, 0, 0}, 10));
  BodyDef d;
  d.position = {nan, nan, nan};
  // A new body has no earlier place to keep, so a broken position becomes the origin.
  EXPECT_EQ(w.Position(w.CreateBody(d)), glm::vec3(0.0f));
  w.Step(0.02f);
  // Asked after all the refused input and a step, to show that no NaN got into what the queries
  // search.
  EXPECT_TRUE(w.Raycast({1, 10, 3}, {0, -1, 0}, 20)) << "the world still answers";
}

TEST(PhysicsBodies, EmptyMeshIsRejectedWithoutCrashing) {
  PhysicsWorld w;
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = {{0, 0, 0}};
  // With a single vertex, only index 0 exists.
  mesh->indices = {0, 1, 2};  // out of range
  BodyDef d;
  d.shape = ShapeDef::Mesh(mesh);
  const BodyId b = w.CreateBody(d);
  // The body is still made and its id is valid, but it has nothing that a ray can hit, and
  // stepping the world with it must work.
  EXPECT_TRUE(w.Exists(b));
  EXPECT_FALSE(w.Raycast({0, 1, 0}, {0, -1, 0}, 5));
  w.Step(0.02f);
}

}  // namespace
}  // namespace engine
