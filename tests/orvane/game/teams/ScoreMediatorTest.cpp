// Points a local player is rewarded for kills raise its score in the
// cooperative mode only.
#include <gtest/gtest.h>

#include "orvane/game/fighting/DamageEvent.hpp"
#include "orvane/game/progression/ExpMediator.hpp"
#include "orvane/game/teams/ScoreMediator.hpp"
#include "orvane/network/NetworkKillScores.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

struct Reward {
  GameMode mode;
  // Chooses the second character of the damage event: the local player's own, or the other
  // participant's.
  bool toMe;
  bool withKeeper;  // the room's score keeper in the scene
  int expected;
};

class ScoreMediatorTest : public ::testing::TestWithParam<Reward> {};

TEST_P(ScoreMediatorTest, ARewardOfTwelveRaisesTheLocalScoreOnlyInTheCooperativeMode) {
  const Reward c = GetParam();
  teamstest::TeamsRoom room(c.mode);
  // Runs while the teams object is still switched off, so the mediator and the keeper come on
  // together with the team components.
  auto scene = [&](engine::Object& teams) {
    teams.AddComponent<ScoreMediator>();
    if (c.withKeeper) teams.AddComponent<network::NetworkKillScores>();
  };
  TestClient& a = room.Enter("a", scene);
  TestClient& b = room.Enter("b", scene);
  // Both characters live in the world of phone b; the second part of the key is the owner.
  common::CharacterCache* mine = room.characters[{&b, &b}];
  common::CharacterCache* other = room.characters[{&b, &a}];
  {
    engine::World::Scope scope(*b.world);
    mine->GetObject().AddComponent<ExpMediator>();
    // The mediator finds the character through the registry's arrival.
    ScoreMediator* mediator = engine::FindFirst<ScoreMediator>();
    // The character got its ExpMediator after the scene was switched on, so the mediator is turned
    // off and on again to take up the character as it now is.
    mediator->GetObject().SetActive(false);
    mediator->GetObject().SetActive(true);
    ASSERT_EQ(mediator->PlayerCache(), mine);
    ExpMediator* exp = mine->GetObject().GetComponent<ExpMediator>();
    exp->PointsGained.Invoke(DamageEvent(other, c.toMe ? mine : other, 1.0f, true), 12);
  }
  // Gives the score time to travel, as phone a must see the same value as phone b.
  room.h.StepSeconds(0.5);
  for (TestClient* phone : {&a, &b}) {
    engine::World::Scope scope(*phone->world);
    EXPECT_EQ(network::ScoreProperty::GetScore((*phone)->FindPlayer(b->LocalActor())), c.expected)
        << "seen by " << phone->world->Name();
  }
}

// The first two cases expect 12 with and without the keeper, so a keeper in the scene must not
// count the same points twice. The last two change one condition each, the mode or the rewarded
// character, and expect 0.
INSTANTIATE_TEST_SUITE_P(Rewards, ScoreMediatorTest,
                         ::testing::Values(Reward{GameMode::coop, true, true, 12},
                                           Reward{GameMode::coop, true, false, 12},
                                           Reward{GameMode::pvp, true, true, 0},
                                           Reward{GameMode::coop, false, true, 0}));

}  // namespace
}  // namespace orvane::gralmok
