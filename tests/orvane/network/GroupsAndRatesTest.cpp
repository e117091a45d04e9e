/*
 * Checks how the number of players nearby sets a send rate, and how a position becomes a network
 * group and a list of groups to receive. The grid tests share one grid of 10 by 10 cells with a
 * range of 10, set up in the fixture. The player test uses the same grid through the manager,
 * which takes the groups from the character's position as the world steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/QualitySettings.hpp"
#include "orvane/network/NetworkDynamicRateManager.hpp"
#include "orvane/network/NetworkGroupGrid.hpp"
#include "orvane/network/PlayerGroupManager.hpp"

namespace orvane::network {
namespace {

TEST(SendRatesTest, RatesFallLinearlyWithThePlayersNearby) {
  engine::World world;
  engine::World::Scope scope(world);
  struct Row {
    int n, send, player, npc;
  };
  // Nobody nearby gives the minimum. From one player on, the values match max - (n - 1) * (max -
  // min) / 7, rounded: for n = 3 with 10 and 20, 20 - 2 * 10 / 7 = 17.14, so 17.
  const Row rows[] = {{0, 10, 10, 10}, {1, 20, 30, 20}, {2, 19, 27, 19}, {3, 17, 24, 17},
                      {4, 16, 21, 16}, {5, 14, 19, 14}, {6, 13, 16, 13}, {7, 11, 13, 11}};
  for (const Row& r : rows) {
    EXPECT_EQ(NetworkDynamicRateManager::Rate(r.n, 10, 20), r.send) << r.n;
    EXPECT_EQ(NetworkDynamicRateManager::Rate(r.n, 10, 30), r.player) << r.n;
    EXPECT_EQ(NetworkDynamicRateManager::Rate(r.n, 10, 20), r.npc) << r.n;
  }
}

class GroupGridTest : public ::testing::Test {
 protected:
  GroupGridTest() : scope_(world_) {
    grid_ = NetworkGroupGrid::Instance();
    grid_->rangePerQuality = {10.0f};
    grid_->SetupFromBounds({0, 0, 800, 790});  // 790 grows to the whole cell
  }
  engine::World world_;
  engine::World::Scope scope_;
  NetworkGroupGrid* grid_ = nullptr;
};

TEST_F(GroupGridTest, CellsAreGroupsFromTheStartGroup) {
  EXPECT_EQ(grid_->Columns(), 10);
  EXPECT_EQ(grid_->Rows(), 10);
  // Cells are 80 wide and group numbers begin at 5 here: (85, 170) is column 1, row 2, so 5 + 2 *
  // 10 + 1 = 26. Outside the grid, its far edge at 800 included, the group is 0.
  EXPECT_EQ(grid_->GetMyGroup({85, 0, 170}), 26);
  EXPECT_EQ(grid_->GetMyGroup({-1, 0, 5}), 0);
  EXPECT_EQ(grid_->GetMyGroup({5, 0, 800}), 0);
}

TEST_F(GroupGridTest, NineVisibleInColumnThenRowOrderAndRangeThinsThem) {
  EXPECT_EQ(grid_->GetVisibleGroups({85, 0, 170}, false),
            (std::vector<int>{15, 25, 35, 16, 26, 36, 17, 27, 37}));
  // The edge of group 25 at x = 80 is 5 away, so it is kept. The edge of group 16 at z = 160 is
  // exactly 10 away, and it is left out.
  EXPECT_EQ(grid_->GetVisibleGroups({85, 0, 170}, true), (std::vector<int>{25, 26}));
  EXPECT_EQ(grid_->GetVisibleGroups({-10, 0, 5}, false), (std::vector<int>{5, 15}))
      << "outside, the cells next to it";
}

TEST_F(GroupGridTest, AQualityLevelWithoutARangeTakesTheLastOne) {
  engine::QualitySettings::Current().SetLevel(engine::QualitySettings::Current().LevelCount() - 1);
  grid_->rangePerQuality = {10.0f};
  EXPECT_EQ(grid_->GetVisibleGroups({85, 0, 170}, true), (std::vector<int>{25, 26}));
  // An empty list means no thinning, so all nine come back.
  grid_->rangePerQuality.clear();
  EXPECT_EQ(grid_->GetVisibleGroups({85, 0, 170}, true).size(), 9u);
}

// A player who has just come in must be in its cell's group and receive the
// cells near it from its first frame, not a refresh period later.
TEST_F(GroupGridTest, ThePlayersGroupsAreSetOnTheFrameAfterItIsSet) {
  engine::Object* o = engine::Object::Create("player");
  o->GetTransform().SetPosition({85, 0, 170});
  auto* player = o->AddComponent<common::CharacterCache>();
  PlayerGroupManager* groups = PlayerGroupManager::Instance();
  groups->refreshPeriod = 3.0f;
  groups->SetPlayer(player);
  world_.Step(0.02f);
  EXPECT_EQ(groups->group(), 26);
  EXPECT_EQ(groups->visibleGroups(), (std::vector<int>{25, 26}));
  // x = 185 is column 2, so the group becomes 27, but not before the period of 3 seconds is over.
  o->GetTransform().SetPosition({185, 0, 170});
  // In frames: a step longer than the longest frame would not move the
  // clock by all of it.
  const auto run = [&](float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) world_.Step(0.02f);
  };
  run(1.0f);
  EXPECT_EQ(groups->group(), 26) << "later moves wait for the period";
  run(2.1f);
  EXPECT_EQ(groups->group(), 27);
}

TEST(PlayerGroupManagerTest, SubtractListsTakesOneOccurrenceEach) {
  const std::vector<int> a = {1, 2, 2, 3};
  const std::vector<int> b = {2, 4};
  EXPECT_EQ(PlayerGroupManager::SubtractLists(&a, &b), (std::vector<int>{1, 2, 3}));
  // A missing first list gives an empty result, a missing second one takes nothing away.
  EXPECT_EQ(PlayerGroupManager::SubtractLists(nullptr, &b), (std::vector<int>{}));
  EXPECT_EQ(PlayerGroupManager::SubtractLists(&a, nullptr), a);
}

}  // namespace
}  // namespace orvane::network
