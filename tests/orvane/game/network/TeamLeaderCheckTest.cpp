/*
 * Checks that a character counts as leader when its owner leads its team, asked on b's phone for
 * b's own character and for copies of others.
 */
#include <gtest/gtest.h>

#include "orvane/game/network/TeamLeaderCheck.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

TEST(TeamLeaderCheckTest, TheOwnerOfTheTeamsPublishedLeader) {
  teamstest::TeamsRoom room;
  roomstest::TestClient& a = room.Enter("a");
  roomstest::TestClient& b = room.Enter("b");
  roomstest::TestClient& c = room.Enter("c");
  // a and c are both red. The score of 3 puts c ahead of a, so a's copy is refused below.
  room.SetScore(c, 3);
  engine::World::Scope scope(*b.world);
  EXPECT_FALSE(TeamLeaderCheck::IsTeamLeader(room.characters[{&b, &a}]));
  EXPECT_TRUE(TeamLeaderCheck::IsTeamLeader(room.characters[{&b, &b}])) << "blue's only member";
  EXPECT_TRUE(TeamLeaderCheck::IsTeamLeader(room.characters[{&b, &c}]));
  EXPECT_FALSE(TeamLeaderCheck::IsTeamLeader(nullptr));
  engine::Object* plain = engine::Object::Create("player");
  EXPECT_FALSE(TeamLeaderCheck::IsTeamLeader(plain->AddComponent<common::CharacterCache>()))
      << "a character without a networked owner leads nothing";
}

}  // namespace
}  // namespace orvane::gralmok
