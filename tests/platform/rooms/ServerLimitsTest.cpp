// What one peer can take from everyone: lobbies it leaves behind, rooms kept
// for it, and lists too large to send.
#include <gtest/gtest.h>

#include "RoomsHarness.hpp"

using namespace rooms;
using roomstest::Harness;
using roomstest::TestClient;

TEST(ServerLimits, ALobbyNobodyIsInAndNoRoomListsIsFreed) {
  Harness h;
  TestClient& c = h.AddClient("c");
  ASSERT_TRUE(h.Connect(c));
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(c->JoinLobby(LobbyRef{"lobby" + std::to_string(i), LobbyType::Default}));
    h.Step(2);
  }
  EXPECT_LE(h.Server().LobbyCount(), 1u);
  c->LeaveLobby();
  h.Step(5);
  EXPECT_EQ(h.Server().LobbyCount(), 0u);
  // A lobby with a room in it stays while the room does.
  c->CreateRoom("r", RoomOptions{}, LobbyRef{"kept", LobbyType::Default});
  ASSERT_TRUE(h.StepUntil([&] { return c->InRoom(); }));
  EXPECT_EQ(h.Server().LobbyCount(), 1u);
  c->LeaveRoom();
  ASSERT_TRUE(h.StepUntil([&] { return !c->InRoom(); }));
  h.Step(5);
  EXPECT_EQ(h.Server().LobbyCount(), 0u);
}

TEST(ServerLimits, ARoomKeptForAReturningPlayerIsKeptNoLongerThanTheServersCap) {
  Harness h;
  TestClient& c = h.AddClient("c");
  ASSERT_TRUE(h.Connect(c));
  RoomOptions o;
  o.playerTtl = 1e9;  // "for ever"
  c->CreateRoom("r", o);
  ASSERT_TRUE(h.StepUntil([&] { return c->InRoom(); }));
  c->LeaveRoom(true);
  ASSERT_TRUE(h.StepUntil([&] { return !c->InRoom(); }));
  EXPECT_EQ(h.Server().RoomCount(), 1u);
  h.StepSeconds(h.Server().Def().maxPlayerTtl + 1.0);
  EXPECT_EQ(h.Server().RoomCount(), 0u);
}

TEST(ServerLimits, ARoomListTooLargeForOneMessageStillListsWhatFits) {
  Harness h;
  TestClient& owner = h.AddClient("owner");
  TestClient& looker = h.AddClient("looker");
  ASSERT_TRUE(h.Connect(owner));
  ASSERT_TRUE(h.Connect(looker));
  const LobbyRef lobby{"big", LobbyType::Default};
  // Thirty rooms listing 4 KB each: 120 KB, past one message.
  for (int i = 0; i < 30; ++i) {
    TestClient& c = h.AddClient("c" + std::to_string(i));
    ASSERT_TRUE(h.Connect(c));
    RoomOptions o;
    o.customProperties.Set("blob", std::string(4000, 'x'));
    o.lobbyProperties = {"blob"};
    c->CreateRoom("room" + std::to_string(i), o, lobby);
    ASSERT_TRUE(h.StepUntil([&] { return c->InRoom(); }));
  }
  ASSERT_TRUE(looker->JoinLobby(lobby));
  ASSERT_TRUE(h.StepUntil([&] { return looker->InLobby(); }));
  h.StepSeconds(2.0);
  EXPECT_GT(looker->RoomList().size(), 5u);
  EXPECT_LT(looker->RoomList().size(), 30u);
}
