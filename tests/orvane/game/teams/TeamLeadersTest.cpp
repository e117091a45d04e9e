/*
 * Checks how a room agrees on one leader per team, with seven phones that each have their own
 * world. A score change makes the master elect the best scorer, with ties going to the lower id,
 * and publish the id as a room property from which the phones take their leader. The tests change
 * scores, remove players or write the property directly, let the virtual clock run so that the
 * change arrives, and then compare what the phones hold.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "orvane/game/teams/TeamLeaderController.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;
using teamstest::TeamsRoom;

// Seven players: red 1, 3, 5, 7 and blue 2, 4, 6.
class TeamLeadersTest : public ::testing::Test {
 protected:
  TeamLeadersTest() {
    for (const char* name : {"p1", "p2", "p3", "p4", "p5", "p6", "p7"}) room_.Enter(name);
    // Actor numbers follow the order of entry from 1, so P(3) is entry 2. The list is copied
    // because Leave takes phones out of inRoom, which would shift the later ones.
    players_ = room_.inRoom;
  }
  TestClient& P(int actor) { return *players_[actor - 1]; }
  // Leader ids of a team as every phone in the room has them.
  std::vector<int> LeadersEverywhere(Team team) {
    std::vector<int> ids;
    for (TestClient* phone : room_.inRoom) ids.push_back(room_.LeaderOf(*phone, team));
    return ids;
  }

  TeamsRoom room_;
  std::vector<TestClient*> players_;  // by actor number, also after leaves
};

TEST_F(TeamLeadersTest, TheBestScorerLeadsAndTiesGoToTheLowerId) {
  EXPECT_EQ(LeadersEverywhere(Team::red), std::vector<int>(7, 1)) << "all at 0: the lowest id";
  EXPECT_EQ(LeadersEverywhere(Team::blue), std::vector<int>(7, 2));
  room_.SetScore(P(3), 40);
  room_.SetScore(P(7), 55);
  // Player 5 draws level with 7 after 7 already leads at 55 and still takes over: the lower id
  // decides, not who got there first.
  room_.SetScore(P(5), 55);
  EXPECT_EQ(LeadersEverywhere(Team::red), std::vector<int>(7, 5));

  std::vector<std::pair<Team, common::CharacterCache*>> changes;
  {
    engine::World::Scope scope(*P(2).world);
    TeamLeaderController::Instance()->LeaderChanged.Add(
        [&](Team team, common::CharacterCache* leader) { changes.emplace_back(team, leader); });
  }
  room_.SetScore(P(3), 60);
  EXPECT_EQ(LeadersEverywhere(Team::red), std::vector<int>(7, 3)) << "a rise above the leader takes over";
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, Team::red);
  // The event hands out the character that phone 2 itself holds for player 3, not an object from
  // another phone's world.
  EXPECT_EQ(changes[0].second, (room_.characters[{&P(2), &P(3)}]));
  {
    engine::World::Scope scope(*P(2).world);
    EXPECT_EQ(TeamLeaderController::Instance()->GetLeader(Team::red), changes[0].second);
    EXPECT_EQ(TeamLeaderController::Instance()->GetLeaderID(Team::none), -1);
  }

  // Players 5 and 7 remain at 55 each, so the tie goes to 5 again.
  room_.Leave(P(3));
  EXPECT_EQ(room_.LeaderOf(P(1), Team::red), 5) << "the leader left: the best remaining";
  // Takes away the other blue players so that 6 is the last one left.
  for (int actor : {2, 4}) room_.Leave(P(actor));
  changes.clear();
  {
    engine::World::Scope scope(*P(6).world);
    TeamLeaderController::Instance()->LeaderChanged.Add(
        [&](Team team, common::CharacterCache* leader) { changes.emplace_back(team, leader); });
  }
  room_.Leave(P(6));
  EXPECT_EQ(room_.LeaderOf(P(1), Team::blue), -1) << "an empty team has no leader";
  engine::World::Scope scope(*P(1).world);
  EXPECT_EQ(TeamLeaderController::Instance()->GetLeader(Team::blue), nullptr);
}

TEST_F(TeamLeadersTest, AJoinerTakesOverThePublishedLeadersOnce) {
  room_.SetScore(P(7), 12);
  std::vector<std::pair<Team, int>> read;
  // The handler has to be in place before the teams object is switched on, because the published
  // leaders are taken over while Enter is still running.
  TestClient& late = room_.Enter("late", [&](engine::Object& teams) {
    teams.GetComponent<TeamLeaderController>()->LeaderChanged.Add([&](Team team, common::CharacterCache*) {
      // The id is read inside the handler, which shows that the manager already holds the new
      // leader when it raises the event.
      read.emplace_back(team, TeamLeaderController::Instance()->GetLeaderID(team));
    });
  });
  EXPECT_EQ(read, (std::vector<std::pair<Team, int>>{{Team::red, 7}, {Team::blue, 2}}));
  EXPECT_EQ(room_.LeaderOf(late, Team::red), 7);
}

TEST_F(TeamLeadersTest, AStaleMastersWriteIsRefusedAndAWrongKindReadsAsAbsent) {
  TestClient& master = P(1);
  master->SetMessageQueueRunning(false);  // it hears of what follows only later
  room_.SetScore(P(5), 30);
  {
    engine::World::Scope scope(*P(2).world);
    // Overwrites the leader while the master's queue is stopped, so the master still believes in
    // leader 1. The 99 belongs to no player, which makes it easy to tell from an elected id.
    P(2)->SetRoomProperties(rooms::PropertyTable().Set("TeamLeaderred", rooms::Value(std::int32_t{99})));
  }
  room_.h.StepSeconds(0.5);
  // On the score it elects 5 against the 1 it last read, before it reads 99.
  master->SetMessageQueueRunning(true);
  // The master's write of 5 expects the old value 1, but the room holds 99 by now, so it is
  // refused and the master is told.
  room_.h.StepSeconds(0.5);
  EXPECT_TRUE(master.rec.Has("PropertiesRejected"));
  EXPECT_EQ(room_.LeaderOf(P(3), Team::red), 99) << "the room kept the newer value";

  {
    engine::World::Scope scope(*P(2).world);
    // The value is a text where a whole number is expected, so phone 3 keeps the id it had.
    P(2)->SetRoomProperties(rooms::PropertyTable().Set("TeamLeaderred", rooms::Value("five")));
  }
  room_.h.StepSeconds(0.5);
  EXPECT_EQ(room_.LeaderOf(P(3), Team::red), 99) << "a text is no leader id";
}

}  // namespace
}  // namespace orvane::gralmok
