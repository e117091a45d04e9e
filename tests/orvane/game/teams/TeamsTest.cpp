/*
 * Checks how players are divided into teams, from their arrival to the layer of their characters.
 * The master gives an arrival the smaller team, red on a tie, and writes it as the player property
 * "T"; each phone then rebuilds its own table of teams from these properties. The tests also write
 * teams by hand to reach states that arrivals would not produce, and call the assignment again to
 * see what it keeps and what it replaces.
 */
#include <gtest/gtest.h>

#include "orvane/game/teams/TeamController.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;
using teamstest::TeamsRoom;

TEST(TeamsTest, ArrivalsFillTheSmallerTeamRedFirst) {
  TeamsRoom room;
  std::vector<Team> got;
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) got.push_back(room.TeamOf(room.Enter(name)));
  // Each arrival sees the teams as they stand: 2 and 2 gives red, 3 and 2 blue.
  EXPECT_EQ(got, (std::vector<Team>{Team::red, Team::blue, Team::red, Team::blue, Team::red, Team::blue}));
  // Looks at the third phone, which is not the master, to show that the table does not depend on
  // who assigned the teams.
  TestClient& c = *room.inRoom[2];
  engine::World::Scope scope(*c.world);
  ASSERT_EQ(TeamManager::Instance()->Teams().size(), 2u);
  EXPECT_EQ(TeamManager::Instance()->Teams()[0].first, Team::red);
  EXPECT_EQ(TeamManager::Instance()->MembersOf(Team::red)->size(), 3u)
      << "every phone rebuilds the same table";
}

TEST(TeamsTest, CapacityIsThePlacesSharedByTheTeams) {
  struct Case {
    GameMode mode;
    int maxPlayers;
    int capacity;
  };
  // The places are divided by the number of teams and rounded down: 9 for two teams gives 4, and 9
  // for the single cooperative team stays 9. Without a mode there are no teams and the capacity is
  // 0.
  for (const Case& k : {Case{GameMode::pvp, 10, 5}, Case{GameMode::pvp, 9, 4}, Case{GameMode::coop, 9, 9},
                        Case{GameMode::none, 9, 0}}) {
    TeamsRoom room(k.mode, k.maxPlayers);
    TestClient& a = room.Enter("a");
    engine::World::Scope scope(*a.world);
    EXPECT_EQ(TeamController::Instance()->GetTeamCapacity(), k.capacity) << engine::EnumName(k.mode);
    EXPECT_EQ(room.TeamOf(a), k.mode == GameMode::none ? Team::none : Team::red)
        << "a room without teams hands none out";
  }
}

TEST(TeamsTest, AKeptTeamHoldsUpToItsCapacityAndATeamTheRoomLacksIsReplaced) {
  TeamsRoom room(GameMode::pvp, 10);
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) room.Enter(name);
  TestClient& a = *room.inRoom[0];
  auto writeTeam = [&](TestClient& phone, Team team) {
    {
      engine::World::Scope scope(*a.world);
      network::TeamProperty::SetTeam(a->FindPlayer(phone->LocalActor()), team);
    }
    room.h.StepSeconds(0.5);
  };
  // Runs the assignment on phone a, which created the room and is its master, and returns the team
  // as the assigned phone sees it.
  auto assign = [&](TestClient& phone) {
    {
      engine::World::Scope scope(*a.world);
      TeamController::Instance()->AssignTeam(a->FindPlayer(phone->LocalActor()));
    }
    room.h.StepSeconds(0.5);
    return room.TeamOf(phone);
  };
  // Five on red, as after a reconnect to a room whose red is full.
  for (int k = 0; k < 5; ++k) writeTeam(*room.inRoom[k], Team::red);
  writeTeam(*room.inRoom[5], Team::blue);
  writeTeam(*room.inRoom[6], Team::blue);
  // The member itself is counted: red has a to e, five for a capacity of 5, so a may stay.
  EXPECT_EQ(assign(*room.inRoom[0]), Team::red) << "a team exactly at capacity keeps its member";
  writeTeam(*room.inRoom[5], Team::red);
  // With f moved over, red has six and blue just g, so a goes to blue and leaves red with 5 and
  // blue with 2.
  EXPECT_EQ(assign(*room.inRoom[0]), Team::blue) << "six on red: moved to the smaller team";
  {
    engine::World::Scope scope(*a.world);
    TestClient& g = *room.inRoom[6];
    // Writes a team number that the room does not know. That takes g out of blue, where a is now
    // alone, so the smaller team is blue again.
    a->SetPlayerProperties(g->LocalActor(), rooms::PropertyTable().Set("T", rooms::Value(std::uint8_t{3})));
  }
  room.h.StepSeconds(0.5);
  EXPECT_EQ(assign(*room.inRoom[6]), Team::blue) << "an unknown team is no team: red 5, blue 1";
}

TEST(TeamsTest, ACooperativeRoomMovesABlueMemberToRed) {
  TeamsRoom room(GameMode::coop);
  TestClient& a = room.Enter("a");
  TestClient& b = room.Enter("b");
  engine::World::Scope scope(*a.world);
  network::TeamProperty::SetTeam(a->FindPlayer(b->LocalActor()), Team::blue);
  room.h.StepSeconds(0.5);
  // A cooperative room has a table for red alone, so a player marked blue is missing from it until
  // assigned again.
  EXPECT_EQ(TeamManager::Instance()->MembersOf(Team::red)->size(), 1u) << "blue is listed nowhere";
  TeamController::Instance()->AssignTeam(a->FindPlayer(b->LocalActor()));
  room.h.StepSeconds(0.5);
  EXPECT_EQ(room.TeamOf(b), Team::red);
}

TEST(TeamsTest, LeaversMoveNobodyAndANewMasterAssigns) {
  TeamsRoom room;
  TestClient& a = room.Enter("a");
  TestClient& b = room.Enter("b");
  TestClient& c = room.Enter("c");
  TestClient& d = room.Enter("d");
  // Leaves red with a and c and blue with d. Nobody is moved to even this out.
  room.Leave(b);
  EXPECT_EQ(room.TeamOf(c), Team::red);
  EXPECT_EQ(room.TeamOf(d), Team::blue);
  // The creator leaves and c becomes master, so the next arrival shows whether the duty of
  // assigning passes on.
  room.Leave(a);
  ASSERT_TRUE(c->IsMasterClient());
  TestClient& e = room.Enter("e");
  EXPECT_EQ(room.TeamOf(e), Team::red) << "red 1 and blue 1 after the leaves; the new master assigned";
  EXPECT_EQ(room.TeamOf(c), Team::red);
  EXPECT_EQ(room.TeamOf(d), Team::blue);
}

TEST(TeamsTest, CharactersSitOnTheLayerOfTheirRelation) {
  for (GameMode mode : {GameMode::pvp, GameMode::coop}) {
    TeamsRoom room(mode);
    TestClient& a = room.Enter("a");
    TestClient& b = room.Enter("b");
    TestClient& c = room.Enter("c");
    // In PvP a and c are red and b is blue; in cooperative play the three are red. A phone's own
    // character is on the Player layer in either mode, and the layer of the others depends on the
    // phone that looks.
    EXPECT_EQ(room.LayerOf(a, a), "Player");
    EXPECT_EQ(room.LayerOf(a, b), mode == GameMode::pvp ? "Enemy" : "Ally");
    EXPECT_EQ(room.LayerOf(a, c), "Ally");
    EXPECT_EQ(room.LayerOf(b, c), mode == GameMode::pvp ? "Enemy" : "Ally");
    EXPECT_EQ(room.LayerOf(b, b), "Player");
  }
}

TEST(TeamsTest, EveryRebuildAnnouncesItselfOnce) {
  TeamsRoom room;
  TestClient& a = room.Enter("a");
  engine::World::Scope scope(*a.world);
  int raised = 0;
  // Added after the phone has entered, so the rebuilds of the arrival are not counted.
  TeamManager::Instance()->TeamsChanged.Add([&] { ++raised; });
  TeamManager::Instance()->UpdateTeams();
  EXPECT_EQ(raised, 1);
  a->SetPlayerProperties(a->LocalActor(), rooms::PropertyTable().Set("S", rooms::Value(std::int32_t{4})));
  room.h.StepSeconds(0.5);
  EXPECT_EQ(raised, 1) << "a change without \"T\" rebuilds nothing";
}

}  // namespace
}  // namespace orvane::gralmok
