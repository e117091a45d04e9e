// Room creation and search carry the difficulty end to end: players of
// different levels over the in-process rooms, with the shipped difficulties.
#include <gtest/gtest.h>

#include "tests/orvane/network/connection/ConnectionHarness.hpp"

namespace orvane::gralmok {
namespace {

using nettest::ConnectionHarness;
using nettest::GameClient;

GameClient& Player(ConnectionHarness& h, const std::string& name, int level) {
  ConnectionHarness::ClientOptions o;
  o.level = level;
  GameClient& c = h.AddClient(name, o);
  EXPECT_TRUE(h.StepUntil([&] { return c->IsConnectedAndReady(); }));
  c.In([&] {
    c.Flow().TryJoinRandomRoom();
    return 0;
  });
  EXPECT_TRUE(h.StepUntil([&] { return c->InRoom() && c->CurrentRoom()->isOpen; }, 15.0));
  return c;
}

int DifficultyOf(GameClient& c) { return c->CurrentRoom()->properties.Get<std::int32_t>("C1", -2); }
const std::string& RoomOf(GameClient& c) { return c->CurrentRoom()->name; }

TEST(RoomDifficultyRooms, ALevelTwelvePlayerJoinsOnlyARoomOfADifficultyItMayHave) {
  ConnectionHarness h;
  GameClient& beginner = Player(h, "beginner", 1);
  GameClient& veteran = Player(h, "veteran", 35);
  EXPECT_EQ(DifficultyOf(beginner), 1);
  EXPECT_EQ(DifficultyOf(veteran), 4);
  ASSERT_NE(RoomOf(beginner), RoomOf(veteran));

  // Level 12 may have difficulty 2 alone: neither room suits it.
  GameClient& middle = Player(h, "middle", 12);
  EXPECT_EQ(DifficultyOf(middle), 2);
  EXPECT_NE(RoomOf(middle), RoomOf(beginner));
  EXPECT_NE(RoomOf(middle), RoomOf(veteran));

  GameClient& another = Player(h, "another", 12);
  EXPECT_EQ(RoomOf(another), RoomOf(middle));
}

}  // namespace
}  // namespace orvane::gralmok
