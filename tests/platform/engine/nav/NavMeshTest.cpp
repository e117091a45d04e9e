#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/nav/NavCrowd.hpp"
#include "engine/nav/NavMesh.hpp"

namespace engine {
namespace {

// A 20 m floor with a wall across its middle (x = -0.5..0.5, z = -6..6) and a
// separate platform 10 m up that no path reaches.
NavGeometry Scene() {
  NavGeometry g;
  g.AddQuad({0, 0, 0}, 20, 20);
  g.AddBox({1, 2, 12}, glm::translate(glm::mat4(1.0f), glm::vec3(0, 1, 0)));
  g.AddQuad({30, 10, 0}, 6, 6);
  return g;
}

class NavScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    mesh_ = NavMesh::Build(Scene(), NavMeshBuildSettings{}, &error).release();
    ASSERT_NE(mesh_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete mesh_;
    mesh_ = nullptr;
  }
  static NavMesh* mesh_;
};
NavMesh* NavScene::mesh_ = nullptr;

TEST_F(NavScene, SamplesNearestPointWithinDistance) {
  struct Case {
    const char* name;
    glm::vec3 p;
    float maxDistance;
    bool found;
  };
  const Case cases[] = {
      {"on the floor", {-5, 0, 3}, 0.5f, true},
      {"a little above the floor", {-5, 0.8f, 3}, 1.0f, true},
      {"high above the floor", {-5, 6, 3}, 1.0f, false},
      {"beyond the floor's edge", {14, 0, 0}, 2.0f, false},
      {"inside the wall, searching far enough", {0, 0, 0}, 1.5f, true},
      {"inside the wall, searching too little", {0, 0, 0}, 0.5f, false},
      {"negative distance", {-5, 0, 3}, -1.0f, false},
      {"not a number", {std::nanf(""), 0, 3}, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = mesh_->SamplePosition(c.p, c.maxDistance);
    EXPECT_EQ(hit.has_value(), c.found);
    if (hit) {
      EXPECT_LE(glm::distance(*hit, c.p), c.maxDistance);
    }
  }
  // The floor is eroded by the agent radius round the wall.
  const auto byWall = mesh_->SamplePosition({0, 0, 0}, 1.5f);
  ASSERT_TRUE(byWall);
  EXPECT_NEAR(std::abs(byWall->x), 1.0f, 0.25f);
}

TEST_F(NavScene, PathsGoRoundTheWallOrReportWhyNot) {
  const NavPath path = mesh_->CalculatePath({-5, 0, 0}, {5, 0, 0});
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, -5.0f, 0.2f);
  EXPECT_NEAR(path.corners.back().x, 5.0f, 0.2f);
  EXPECT_GT(path.Length(), 2.0f * std::sqrt(25.0f + 36.0f));
  for (const glm::vec3& c : path.corners) EXPECT_TRUE(std::abs(c.x) >= 0.9f || std::abs(c.z) >= 6.4f);

  EXPECT_EQ(mesh_->CalculatePath({-5, 0, 0}, {30, 10, 0}).status, NavPathStatus::Partial);
  EXPECT_EQ(mesh_->CalculatePath({-5, 0, 0}, {60, 0, 0}).status, NavPathStatus::Invalid);
  EXPECT_EQ(mesh_->CalculatePath({-50, 0, 0}, {5, 0, 0}).status, NavPathStatus::Invalid);
}

TEST_F(NavScene, RaycastStopsAtTheWall) {
  const NavRaycastHit blocked = mesh_->Raycast({-5, 0, 0}, {5, 0, 0});
  EXPECT_TRUE(blocked.hit);
  EXPECT_NEAR(blocked.position.x, -1.0f, 0.25f);
  EXPECT_NEAR(blocked.normal.x, -1.0f, 0.1f);
  EXPECT_NEAR(blocked.distance, 4.0f, 0.3f);
  const NavRaycastHit open = mesh_->Raycast({-5, 0, -8}, {5, 0, -8});
  EXPECT_FALSE(open.hit);
  EXPECT_NEAR(open.position.x, 5.0f, 1e-3f);
}

TEST_F(NavScene, StoredMeshLoadsAndBadBytesAreRefused) {
  const std::vector<std::uint8_t> bytes = mesh_->Save();
  std::string error;
  auto loaded = NavMesh::Load(bytes, &error);
  ASSERT_NE(loaded, nullptr) << error;
  EXPECT_EQ(loaded->PolygonCount(), mesh_->PolygonCount());
  EXPECT_EQ(loaded->CalculatePath({-5, 0, 0}, {5, 0, 0}).corners.size(),
            mesh_->CalculatePath({-5, 0, 0}, {5, 0, 0}).corners.size());

  std::vector<std::uint8_t> flipped = bytes;
  flipped[flipped.size() / 2] ^= 0x5a;
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 3));
  std::vector<std::uint8_t> garbage(200, 0x7f);
  for (const auto* bad : {&flipped, &cut, &garbage}) {
    error.clear();
    EXPECT_EQ(NavMesh::Load(*bad, &error), nullptr);
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(NavMesh::Load({}, &error), nullptr);
}

TEST(NavBuild, GeometryWithoutWalkableSurfaceIsRefused) {
  std::string error;
  EXPECT_EQ(NavMesh::Build(NavGeometry{}, {}, &error), nullptr);
  EXPECT_FALSE(error.empty());
  NavGeometry wallOnly;
  wallOnly.AddBox({0.2f, 5, 5});
  EXPECT_EQ(NavMesh::Build(wallOnly, {}, &error), nullptr);
  NavGeometry badIndex;
  badIndex.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  badIndex.indices = {0, 1, 7};
  EXPECT_EQ(NavMesh::Build(badIndex, {}, &error), nullptr);
}

TEST_F(NavScene, AgentWalksRoundTheWallAndStopsShort) {
  NavCrowd crowd(*mesh_);
  NavAgentParams params;
  params.stoppingDistance = 1.0f;
  const NavAgentId agent = crowd.Add({-5, 0, 0}, params);
  ASSERT_TRUE(agent);
  EXPECT_TRUE(crowd.OnMesh(agent));
  const glm::vec3 goal(5, 0, 0);
  ASSERT_TRUE(crowd.SetDestination(agent, goal));
  EXPECT_TRUE(crowd.PathPending(agent));
  bool throughWall = false;
  int frames = 0;
  for (; frames < 600; ++frames) {
    crowd.Update(0.05f);
    const glm::vec3 p = crowd.Position(agent);
    if (std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f) throughWall = true;
    if (!crowd.PathPending(agent) && crowd.RemainingDistance(agent) <= params.stoppingDistance &&
        glm::length(crowd.Velocity(agent)) < 1e-3f)
      break;
  }
  EXPECT_LT(frames, 600) << "never arrived";
  EXPECT_FALSE(throughWall);
  const float left = glm::distance(crowd.Position(agent), goal);
  EXPECT_GT(left, 0.7f);
  EXPECT_LE(left, 1.05f);
  EXPECT_EQ(crowd.PathStatus(agent), NavPathStatus::Complete);
}

TEST_F(NavScene, StopResumeAndWarp) {
  NavCrowd crowd(*mesh_);
  const NavAgentId agent = crowd.Add({-5, 0, -8}, {});
  ASSERT_TRUE(crowd.SetDestination(agent, {5, 0, -8}));
  for (int i = 0; i < 20; ++i) crowd.Update(0.05f);
  crowd.Stop(agent);
  for (int i = 0; i < 40; ++i) crowd.Update(0.05f);
  const glm::vec3 stoppedAt = crowd.Position(agent);
  crowd.Update(0.05f);
  EXPECT_LT(glm::distance(crowd.Position(agent), stoppedAt), 1e-3f);
  EXPECT_TRUE(crowd.HasDestination(agent));
  crowd.Resume(agent);
  for (int i = 0; i < 10; ++i) crowd.Update(0.05f);
  EXPECT_GT(crowd.Position(agent).x, stoppedAt.x + 0.5f);

  EXPECT_TRUE(crowd.Warp(agent, {-8, 0, 8}));
  EXPECT_NEAR(crowd.Position(agent).x, -8.0f, 0.2f);
  EXPECT_FALSE(crowd.Warp(agent, {60, 0, 0})) << "nowhere near the mesh";
  EXPECT_FALSE(crowd.SetDestination(agent, {60, 0, 0}));
  crowd.Remove(agent);
  EXPECT_FALSE(crowd.Valid(agent));
  EXPECT_EQ(crowd.Count(), 0);
}

// The crowd stops steering an agent up to a centimetre short of its path's
// end; without a stopping distance it has then arrived, with nothing left to
// walk, rather than standing short for ever.
TEST_F(NavScene, AnAgentStoppingWithinACentimetreOfItsDestinationHasArrived) {
  const float legs[] = {0.006f, 0.3f, 3.0f};
  for (const float leg : legs) {
    SCOPED_TRACE(testing::Message() << "a leg of " << leg << " m");
    NavCrowd crowd(*mesh_);
    const NavAgentId agent = crowd.Add({-5, 0, 3}, {});
    ASSERT_TRUE(agent);
    const glm::vec3 at = crowd.Position(agent);
    ASSERT_TRUE(crowd.SetDestination(agent, at + glm::vec3(leg, 0.0f, 0.0f)));
    for (int i = 0; i < 100; ++i) crowd.Update(0.05f);
    EXPECT_FALSE(crowd.PathPending(agent));
    EXPECT_EQ(crowd.RemainingDistance(agent), 0.0f);
    EXPECT_EQ(crowd.Velocity(agent), glm::vec3(0.0f));
    EXPECT_EQ(crowd.PathStatus(agent), NavPathStatus::Complete);
  }
}

// Resting agents sit the crowd's update out only where it changes nothing:
// the same crowd with every agent updated moves each one identically, frame
// by frame, while walkers pass resting agents close enough to push them.
TEST_F(NavScene, RestingAgentsSittingOutMoveEveryAgentAsAFullUpdateDoes) {
  NavCrowd lean(*mesh_);
  NavCrowd full(*mesh_);
  full.SetRestingAgentsSitOut(false);
  // Small agents look round 1.2 m, so away from the walls they can rest.
  NavAgentParams small;
  small.radius = 0.1f;
  NavAgentParams blind = small;
  blind.avoidance = false;
  const glm::vec3 starts[] = {{-8, 0, -7}, {-5, 0, -7}, {-3, 0, -3}, {-8, 0, 5},
                              {-3, 0, 5},  {5, 0, 7},   {4, 0, -7},  {7, 0, -7}};
  std::vector<NavAgentId> leanIds, fullIds;
  for (std::size_t i = 0; i < std::size(starts); ++i) {
    leanIds.push_back(lean.Add(starts[i], i == 6 ? blind : small));
    fullIds.push_back(full.Add(starts[i], i == 6 ? blind : small));
  }
  const auto both = [&](auto act) {
    for (std::size_t i = 0; i < leanIds.size(); ++i) {
      act(lean, leanIds[i], i);
      act(full, fullIds[i], i);
    }
  };
  bool restingPushed = false, dodged = false;
  glm::vec3 restingAt(0.0f), dodgerAt(0.0f);
  for (int frame = 0; frame < 400; ++frame) {
    if (frame == 0)
      both([](NavCrowd& c, NavAgentId id, std::size_t i) {
        // 1, 2 and 7 take a short walk and rest; 3 walks to 4 and stops
        // beside it; 5 rests alone.
        if (i == 1) c.SetDestination(id, {-5, 0, -7.3f});
        if (i == 2) c.SetDestination(id, {-3, 0, -2});
        if (i == 3) c.SetDestination(id, {-3.6f, 0, 5});
        if (i == 7) c.SetDestination(id, {7, 0, -7.3f});
      });
    if (frame == 100)
      both([](NavCrowd& c, NavAgentId id, std::size_t i) {
        // 6, which steers round nothing, walks straight at 7, which rests.
        if (i == 6) c.SetDestination(id, {9, 0, -7.3f});
      });
    if (frame == 60) {
      restingAt = full.Position(fullIds[1]);
      // 0 lands beside 1, which rests, and walks off through it.
      both([&](NavCrowd& c, NavAgentId id, std::size_t i) {
        if (i != 0) return;
        c.Warp(id, restingAt + glm::vec3(-0.05f, 0.0f, 0.0f));
        c.SetDestination(id, {-2, 0, -7.3f});
      });
    }
    if (frame == 150)
      both([](NavCrowd& c, NavAgentId id, std::size_t i) {
        if (i == 3) c.Stop(id);
        if (i == 0) c.SetDestination(id, {-8, 0, -7});
      });
    if (frame == 250)
      both([](NavCrowd& c, NavAgentId id, std::size_t i) {
        if (i == 3) c.Resume(id);
      });
    if (frame == 300)
      both([&](NavCrowd& c, NavAgentId id, std::size_t i) {
        // 6, at rest by now, lands on 5: two standing agents pushed apart.
        if (i == 6) c.Warp(id, full.Position(fullIds[5]) + glm::vec3(0.02f, 0.0f, 0.0f));
      });
    lean.Update(0.05f);
    full.Update(0.05f);
    for (std::size_t i = 0; i < leanIds.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "frame " << frame << ", agent " << i);
      ASSERT_EQ(lean.Position(leanIds[i]), full.Position(fullIds[i]));
      ASSERT_EQ(lean.Velocity(leanIds[i]), full.Velocity(fullIds[i]));
      ASSERT_EQ(lean.DesiredVelocity(leanIds[i]), full.DesiredVelocity(fullIds[i]));
      ASSERT_EQ(lean.RemainingDistance(leanIds[i]), full.RemainingDistance(fullIds[i]));
    }
    if (frame > 60) restingPushed = restingPushed || full.Position(fullIds[1]) != restingAt;
    if (frame == 99) dodgerAt = full.Position(fullIds[7]);
    if (frame > 100) dodged = dodged || full.Position(fullIds[7]) != dodgerAt;
  }
  EXPECT_TRUE(restingPushed) << "the walker never came close enough to move the resting agent";
  EXPECT_TRUE(dodged) << "the resting agent never made way for the blind walker";
}

// A crowd makes room for a few agents and doubles it as more come: each
// growth moves the agents over as they stand and walk, so that the crowd
// moves every agent, frame by frame, as one that had the room at once, and
// holds no more than its most either way.
TEST_F(NavScene, ACrowdGrowingItsRoomMovesEveryAgentAsOneWithTheRoomAtOnce) {
  constexpr int kMost = 24;
  NavCrowd growing(*mesh_, kMost, 2.0f, 2);
  NavCrowd roomy(*mesh_, kMost, 2.0f, kMost);
  ASSERT_EQ(growing.Room(), 2);
  NavAgentParams small;
  small.radius = 0.3f;
  small.stoppingDistance = 0.3f;  // the walkers arrive, and stand
  std::vector<NavAgentId> growingIds, roomyIds;
  int added = 0;
  glm::vec3 standerAt(0.0f);
  bool standerMoved = false;
  for (int frame = 0; frame < 300; ++frame) {
    if (frame % 10 == 0 && added < kMost) {
      // Three at a time on the wall's left; every other one walks a step
      // and the rest stand, so that the room grows under walkers and
      // standers alike.
      for (int k = 0; k < 3 && added < kMost; ++k, ++added) {
        const glm::vec3 start(-9.0f + static_cast<float>(added % 6) * 1.3f, 0.0f,
                              -9.0f + static_cast<float>(added / 6) * 3.5f);
        growingIds.push_back(growing.Add(start, small));
        roomyIds.push_back(roomy.Add(start, small));
        ASSERT_TRUE(growingIds.back());
        ASSERT_EQ(growingIds.back().index, roomyIds.back().index);
        if (added % 2 == 0) {
          const glm::vec3 to = start + glm::vec3(0.8f, 0.0f, 1.2f);
          EXPECT_TRUE(growing.SetDestination(growingIds.back(), to));
          EXPECT_TRUE(roomy.SetDestination(roomyIds.back(), to));
        }
      }
    }
    if (frame == 35) {
      // A place left free is filled before the room grows again.
      growing.Remove(growingIds[1]);
      roomy.Remove(roomyIds[1]);
      growing.Stop(growingIds[2]);
      roomy.Stop(roomyIds[2]);
    }
    if (frame == 60) {
      // 3, steering round nothing, walks through 0, which stands since it
      // arrived before the last growth: 0 is pushed aside as it would be.
      NavAgentParams blind = small;
      blind.avoidance = false;
      const glm::vec3 beyond = roomy.Position(roomyIds[0]) + glm::vec3(-1.2f, 0.0f, 0.7f);
      for (auto [crowd, id] : {std::pair{&growing, growingIds[3]}, std::pair{&roomy, roomyIds[3]}}) {
        crowd->SetParams(id, blind);
        EXPECT_TRUE(crowd->SetDestination(id, beyond));
      }
      standerAt = roomy.Position(roomyIds[0]);
    }
    growing.Update(0.05f);
    roomy.Update(0.05f);
    if (frame == 49) {
      EXPECT_EQ(roomy.Velocity(roomyIds[0]), glm::vec3(0.0f)) << "0 stands before the last growth";
    }
    if (frame > 60) standerMoved = standerMoved || roomy.Position(roomyIds[0]) != standerAt;
    ASSERT_EQ(growing.Count(), roomy.Count());
    for (std::size_t i = 0; i < growingIds.size(); ++i) {
      if (!roomy.Valid(roomyIds[i])) continue;
      SCOPED_TRACE(testing::Message() << "frame " << frame << ", agent " << i);
      ASSERT_TRUE(growing.Valid(growingIds[i]));
      ASSERT_EQ(growing.Position(growingIds[i]), roomy.Position(roomyIds[i]));
      ASSERT_EQ(growing.Velocity(growingIds[i]), roomy.Velocity(roomyIds[i]));
      ASSERT_EQ(growing.DesiredVelocity(growingIds[i]), roomy.DesiredVelocity(roomyIds[i]));
      ASSERT_EQ(growing.RemainingDistance(growingIds[i]), roomy.RemainingDistance(roomyIds[i]));
      ASSERT_EQ(growing.PathStatus(growingIds[i]), roomy.PathStatus(roomyIds[i]));
    }
  }
  EXPECT_TRUE(standerMoved) << "the walker never came close enough to move the standing agent";
  EXPECT_EQ(growing.Room(), kMost) << "2, 4, 8, 16 and at most 24";
  // One place is still free (the removed agent's); then none is.
  EXPECT_TRUE(growing.Add({5, 0, 5}, small));
  EXPECT_TRUE(roomy.Add({5, 0, 5}, small));
  EXPECT_FALSE(growing.Add({5, 0, 6}, small)) << "no more than the most";
  EXPECT_FALSE(roomy.Add({5, 0, 6}, small));
}

// A path search still under way when the room grows belonged to the old
// crowd: it is asked for again, and the agent walks its way all the same.
TEST(NavCrowdRoom, ASearchUnderWayWhenTheRoomGrowsIsAskedForAgain) {
  // A floor crossed by walls open at alternate ends: the way from one end
  // to the other snakes through every gap.
  NavGeometry g;
  g.AddQuad({0, 0, 0}, 56, 56);
  for (int i = 0; i < 17; ++i) {
    const float x = -24.0f + 3.0f * static_cast<float>(i);
    const float z = i % 2 == 0 ? 3.0f : -3.0f;
    g.AddBox({0.6f, 2.0f, 50.0f}, glm::translate(glm::mat4(1.0f), glm::vec3(x, 1.0f, z)));
  }
  std::string error;
  const auto mesh = NavMesh::Build(g, NavMeshBuildSettings{}, &error);
  ASSERT_NE(mesh, nullptr) << error;
  NavCrowd crowd(*mesh, 4, 2.0f, 1);
  NavAgentParams params;
  params.stoppingDistance = 1.0f;
  const glm::vec3 goal(26, 0, 0);
  const NavAgentId walker = crowd.Add({-26, 0, 0}, params);
  ASSERT_TRUE(crowd.SetDestination(walker, goal));
  crowd.Update(0.05f);
  ASSERT_TRUE(crowd.PathPending(walker)) << "the way round the wall takes more than one update to find";
  ASSERT_TRUE(crowd.Add({-8, 0, 8}, params));
  EXPECT_EQ(crowd.Room(), 2);
  EXPECT_TRUE(crowd.PathPending(walker));
  const glm::vec3 start = crowd.Position(walker);
  for (int i = 0; i < 200; ++i) crowd.Update(0.05f);
  EXPECT_FALSE(crowd.PathPending(walker));
  EXPECT_EQ(crowd.PathStatus(walker), NavPathStatus::Complete);
  EXPECT_GT(crowd.RemainingDistance(walker), 5.0f) << "still on its way";
  EXPECT_GT(glm::distance(crowd.Position(walker), start), 5.0f) << "walking its way";
}

TEST_F(NavScene, AgentsPassingEachOtherKeepApart) {
  NavCrowd crowd(*mesh_);
  const NavAgentId a = crowd.Add({-8, 0, -8}, {});
  const NavAgentId b = crowd.Add({-2, 0, -8}, {});
  crowd.SetDestination(a, {-2, 0, -8});
  crowd.SetDestination(b, {-8, 0, -8});
  float closest = 100.0f;
  for (int i = 0; i < 120; ++i) {
    crowd.Update(0.05f);
    closest = std::min(closest, glm::distance(crowd.Position(a), crowd.Position(b)));
  }
  EXPECT_GT(closest, 0.8f);
  EXPECT_LT(glm::distance(crowd.Position(a), glm::vec3(-2, 0, -8)), 1.0f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(NavScene, WithoutAutoBrakingTheAgentArrivesSooner) {
  auto framesToArrive = [](NavMesh& mesh, bool autoBraking) {
    NavCrowd crowd(mesh);
    NavAgentParams params;
    params.autoBraking = autoBraking;
    params.stoppingDistance = 0.2f;
    const NavAgentId agent = crowd.Add({-8, 0, -8}, params);
    crowd.SetDestination(agent, {-2, 0, -8});
    for (int frame = 0; frame < 400; ++frame) {
      crowd.Update(0.05f);
      if (!crowd.PathPending(agent) && crowd.RemainingDistance(agent) <= 0.2f && frame > 0) return frame;
    }
    return 400;
  };
  const int braking = framesToArrive(*mesh_, true);
  const int rolling = framesToArrive(*mesh_, false);
  EXPECT_LT(braking, 400);
  EXPECT_LT(rolling, braking);
}

}  // namespace
}  // namespace engine
