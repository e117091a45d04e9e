// When the scores are said to have changed.
#include <gtest/gtest.h>

#include "log/CaptureSink.hpp"
#include "tests/orvane/game/teams/TeamsRoom.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

TEST(ScoreManagerTest, EnteringARoomAndEveryScoreChangeRaiseScoresChangedAndABadScoreIsReported) {
  teamstest::TeamsRoom room;
  TestClient& a = room.Enter("a");
  TestClient& b = room.Enter("b");
  int raised = 0;
  {
    engine::World::Scope scope(*a.world);
    // Managers belong to a world, so the handler is added within the scope of phone a. Both phones
    // have already entered, so the first raise counted is the one from the JoinedRoom call below.
    ScoreManager::Instance()->ScoresChanged.Add([&] { ++raised; });
    network::NetworkCallbacks::Instance()->JoinedRoom.Invoke();
  }
  EXPECT_EQ(raised, 1) << "entering, with nobody scored";

  room.SetScore(b, 3);
  EXPECT_EQ(raised, 2);
  {
    engine::World::Scope scope(*b.world);
    b->SetPlayerProperties(b->LocalActor(), {{"other", rooms::Value(std::int32_t{1})}});
  }
  room.h.StepSeconds(0.5);
  EXPECT_EQ(raised, 2) << "another property";

  logging::Capture capture;
  {
    engine::World::Scope scope(*b.world);
    // A text under the score's key is still a change of score and raises the event. Reading it
    // logs the warning and gives 0 in place of the earlier 3.
    b->SetPlayerProperties(b->LocalActor(), {{"S", rooms::Value("7")}});
  }
  room.h.StepSeconds(0.5);
  EXPECT_EQ(raised, 3);
  EXPECT_TRUE(capture.Contains(logging::Level::Warn, "is not a 32-bit whole number"));
  engine::World::Scope scope(*a.world);
  EXPECT_EQ(network::ScoreProperty::GetScore(a->FindPlayer(b->LocalActor())), 0);
}

}  // namespace
}  // namespace orvane::gralmok
