/*
 * Moves a CharacterMover through a small static scene and checks where it ends, which collision
 * flags it raised and whether it stands on ground. A table covers sliding, climbing, slopes and
 * falling; separate tests cover hit reports, starting inside a wall and ceilings. Positions are
 * those of the character's feet, so standing on the floor means y near 0. Mover and world advance
 * in turn, the mover first, both by 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/CharacterMover.hpp"

namespace engine {
namespace {

// Floor with its top at y = 0; a wall whose face is at x = 3.5; a step 0.25
// high west of the start; a 60 degree ramp to the south; a 20 degree ramp
// to the north-west; a box of 1 m in the north-east.
class MoverScene : public ::testing::Test {
 protected:
  void SetUp() override {
    floor = Box({0, -0.5f, 0}, {60, 1, 60});
    wall = Box({4, 1.5f, 0}, {1, 3, 10});
    step = Box({-6, 0.125f, 0}, {4, 0.25f, 4});
    box = Box({8, 0.5f, 8}, {1, 1, 1});
    steepRamp = Ramp({-2, 0, -6}, {2, 0, -6}, {2, 3.464f, -8}, {-2, 3.464f, -8});
    gentleRamp = Ramp({-12, 0, 6}, {-8, 0, 6}, {-8, 2.184f, 12}, {-12, 2.184f, 12});
    // One step before any mover exists, so that every test starts from a world that has already
    // taken in its bodies.
    w.Step(0.02f);
  }
  BodyId Box(glm::vec3 pos, glm::vec3 size) {
    BodyDef d;
    d.shape = ShapeDef::Box(size);
    d.position = pos;
    return w.CreateBody(d);
  }
  // The corners are world positions, as the body keeps its default place. They must run round the
  // quad, because the two triangles share the edge from a to c.
  BodyId Ramp(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {a, b, c, d};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    BodyDef def;
    def.shape = ShapeDef::Mesh(mesh);
    return w.CreateBody(def);
  }
  PhysicsWorld w;
  BodyId floor, wall, step, box, steepRamp, gentleRamp;
};

struct MoveCase {
  std::string name;
  glm::vec3 start;
  glm::vec3 perFrame;  // displacement per frame, or a speed with gravity
  int frames;
  bool simpleMove;
  glm::vec3 min, max;  // where the character ends
  bool grounded;
  // A subset check: flags beyond these may show up without failing the case.
  std::uint8_t flagsSeen;  // flags that must have shown during the moves
};

TEST_F(MoverScene, MovesAsTheTableSays) {
  // The bounds follow from the scene. At the wall, the face at 3.5 less the radius 0.5 gives x =
  // 3.0 at most, and the skin of 0.05 brings it to about 2.95, while z still gains 20 * 0.1 = 2.
  // On the step, 45 * 0.1 = 4.5 m west of -2 gives x = -6.5, at a height of 0.25.
  const std::vector<MoveCase> cases = {
      {"slides along the wall",
       {2.5f, 0.001f, 0},
       {0.1f, -0.02f, 0.1f},
       20,
       false,
       {2.85f, -0.01f, 1.8f},
       {3.0f, 0.1f, 2.1f},
       true,
       kCollisionSides | kCollisionBelow},
      {"climbs the step",
       {-2, 0.001f, 0},
       {-0.1f, -0.02f, 0},
       45,
       false,
       {-6.6f, 0.25f, -0.01f},
       {-6.4f, 0.35f, 0.01f},
       true,
       kCollisionBelow},
      {"does not climb the steep ramp",
       {0, 0.001f, -4},
       {0, -0.02f, -0.1f},
       40,
       false,
       {-0.01f, -0.01f, -6.3f},
       {0.01f, 0.6f, -5.3f},
       true,
       kCollisionSides},
      {"walks up the gentle ramp",
       {-10, 0.001f, 4},
       {0, -0.02f, 0.1f},
       50,
       false,
       {-10.01f, 0.9f, 8.8f},
       {-9.99f, 1.3f, 9.1f},
       true,
       kCollisionBelow},
      {"is grounded after falling",
       {12, 3, -12},
       {0, 0, 0},
       60,
       true,
       {11.99f, 0.0f, -12.01f},
       {12.01f, 0.1f, -11.99f},
       true,
       kCollisionBelow},
      {"lands on the box",
       {8, 3, 8},
       {0, 0, 0},
       60,
       true,
       {7.99f, 1.0f, 7.99f},
       {8.01f, 1.1f, 8.01f},
       true,
       kCollisionBelow},
      {"is stopped by the box",
       {6, 0.001f, 8},
       {0.1f, -0.02f, 0},
       30,
       false,
       {6.85f, -0.01f, 7.99f},
       {7.0f, 0.1f, 8.01f},
       true,
       kCollisionSides},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterMoverDef def;
    def.radius = 0.5f;
    def.height = 2.0f;
    // Lies between the step of 0.25, which must be climbed, and the 1 m box, which must stop the
    // character.
    def.stepOffset = 0.3f;
    // Lies between the two ramps, so 20 degrees is walkable and 60 is not.
    def.slopeLimit = 45.0f;
    def.skinWidth = 0.05f;
    CharacterMover mover(w, def, c.start);
    std::uint8_t seen = 0;
    for (int i = 0; i < c.frames; ++i) {
      if (c.simpleMove)
        mover.SimpleMove(c.perFrame, 0.02f);
      else
        seen |= mover.Move(c.perFrame, 0.02f);
      // SimpleMove's result is not collected above, so for those cases the flags come from here
      // alone.
      seen |= mover.Flags();
      w.Step(0.02f);
    }
    const glm::vec3 p = mover.Position();
    EXPECT_GE(p.x, c.min.x);
    EXPECT_GE(p.y, c.min.y);
    EXPECT_GE(p.z, c.min.z);
    EXPECT_LE(p.x, c.max.x);
    EXPECT_LE(p.y, c.max.y);
    EXPECT_LE(p.z, c.max.z);
    EXPECT_EQ(mover.IsGrounded(), c.grounded);
    EXPECT_EQ(seen & c.flagsSeen, c.flagsSeen) << int(seen);
  }
}

TEST_F(MoverScene, ReportsWhatItHitsAndPushesNothing) {
  BodyDef crate;
  crate.shape = ShapeDef::Box({1, 1, 1});
  crate.kind = BodyKind::Dynamic;
  crate.position = {0, 0.5f, 3};
  const BodyId dynamicCrate = w.CreateBody(crate);
  // Lets the crate settle for 0.6 s, so that its own sinking or shifting is not taken for a push.
  for (int i = 0; i < 30; ++i) w.Step(0.02f);
  const glm::vec3 crateStart = w.Position(dynamicCrate);

  CharacterMover mover(w, {}, {0, 0.001f, 0});
  std::vector<BodyId> hitBodies;
  mover.SetHitListener([&](const ControllerHit& h) { hitBodies.push_back(h.body); });
  // Unhindered, 40 moves of 0.1 would reach z = 4; the crate's near face at 2.5 has to stop the
  // character before that.
  for (int i = 0; i < 40; ++i) {
    mover.Move({0, -0.02f, 0.1f}, 0.02f);
    w.Step(0.02f);
  }
  EXPECT_LT(mover.Position().z, 2.0f);
  EXPECT_NEAR(glm::length(w.Position(dynamicCrate) - crateStart), 0.0f, 0.01f);
  EXPECT_NE(std::find(hitBodies.begin(), hitBodies.end(), dynamicCrate), hitBodies.end());
  EXPECT_NE(std::find(hitBodies.begin(), hitBodies.end(), floor), hitBodies.end());
  // Velocity reports the movement achieved, not the one asked for, which would be 0.1 / 0.02 = 5
  // m/s.
  EXPECT_NEAR(mover.Velocity().z, 0.0f, 0.1f) << "standing against the crate";
}

TEST_F(MoverScene, RecoversFromStartingInsideAWall) {
  CharacterMover mover(w, {}, {3.3f, 0.001f, 0});  // capsule half inside the wall
  // The move has no sideways part, so any change in x comes from the push out of the wall.
  mover.Move({0, -0.01f, 0}, 0.02f);
  // The face at 3.5 less a radius of 0.5, with 1 cm to spare. Being pushed 0.3 m within one 0.02 s
  // move would count as 15 m/s if it were taken for velocity.
  EXPECT_LE(mover.Position().x, 3.01f);
  EXPECT_TRUE(mover.IsGrounded());
  // The push out is a correction: carried on as velocity it would shove
  // the character on for metres.
  EXPECT_NEAR(mover.Velocity().x, 0.0f, 1e-3f);
}

TEST_F(MoverScene, HitsTheCeilingWhenJumpingUnderIt) {
  // No world step follows, so the move has to find a body that was only just created.
  Box({20, 2.6f, 20}, {4, 0.2f, 4});  // underside at 2.5
  CharacterMover mover(w, {}, {20, 0.001f, 20});
  const std::uint8_t flags = mover.Move({0, 1.0f, 0}, 0.02f);
  EXPECT_TRUE(flags & kCollisionAbove);
  // The 1 m rise is cut short at about 0.42: the underside at 2.5 less a height of 2, less a gap
  // of 0.08 kept below the ceiling.
  EXPECT_NEAR(mover.Position().y, 0.5f - 0.08f, 0.03f);
}

}  // namespace
}  // namespace engine
