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

TEST(ServerLimits, OneConnectionKeepsFewSeatsAndIdleRoomsGiveWayToNewOnes) {
  ServerDef def;
  def.maxRooms = 6;
  Harness h({"eu"}, 7, def);
  TestClient& hoarder = h.AddClient("hoarder");
  ASSERT_TRUE(h.Connect(hoarder));
  for (int i = 0; i < 6; ++i) {
    hoarder->CreateRoom("h" + std::to_string(i), RoomOptions{});
    ASSERT_TRUE(h.StepUntil([&] { return hoarder->InRoom(); }));
    hoarder->LeaveRoom(true);
    ASSERT_TRUE(h.StepUntil([&] { return !hoarder->InRoom(); }));
  }
  // Only the cap's worth of rooms stay kept for its return.
  EXPECT_EQ(h.Server().RoomCount(), def.maxKeptSeatsPerPeer);
  EXPECT_EQ(h.Server().Stats().seatsNotKept, 6 - def.maxKeptSeatsPerPeer);

  // With another connection's the server is full of idle rooms; an honest
  // create still gets one, in place of the longest idle.
  TestClient& more = h.AddClient("more");
  ASSERT_TRUE(h.Connect(more));
  for (int i = 0; i < 2; ++i) {
    more->CreateRoom("m" + std::to_string(i), RoomOptions{});
    ASSERT_TRUE(h.StepUntil([&] { return more->InRoom(); }));
    more->LeaveRoom(true);
    ASSERT_TRUE(h.StepUntil([&] { return !more->InRoom(); }));
  }
  EXPECT_EQ(h.Server().RoomCount(), def.maxRooms);
  TestClient& honest = h.AddClient("honest");
  ASSERT_TRUE(h.Connect(honest));
  honest->CreateRoom("play", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return honest->InRoom(); }));
  EXPECT_EQ(h.Server().RoomCount(), def.maxRooms);
  EXPECT_EQ(h.Server().Stats().dormantClosed, 1u);
  // The hoarder's first room went; the others are still kept.
  std::vector<std::string> names;
  for (const auto& room : h.Server().Rooms()) names.push_back(room.name);
  EXPECT_EQ(names, (std::vector<std::string>{"h1", "h2", "h3", "m0", "m1", "play"}));
}

TEST(ServerLimits, ARoomWithOnlyInactivePlayersFreesItsProperties) {
  Harness h;
  TestClient& a = h.AddClient("a");
  ASSERT_TRUE(h.Connect(a));
  RoomOptions o;
  for (int i = 0; i < 12; ++i) o.customProperties.Set("blob" + std::to_string(i), std::string(4000, 'x'));
  a->CreateRoom("r", o);
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  a->SetPlayerProperties(a->LocalActor(), PropertyTable{{"mine", std::int32_t{7}}});
  h.Step(5);
  a->LeaveRoom(true);
  ASSERT_TRUE(h.StepUntil([&] {
    const auto rooms = h.Server().Rooms();
    return rooms.size() == 1 && rooms[0].activeActors.empty();
  }));
  EXPECT_TRUE(h.Server().Rooms()[0].properties.Empty());
  // Coming back, the player finds its seat and its own properties.
  a->RejoinRoom("r");
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  EXPECT_EQ(a->LocalActor(), 1);
  EXPECT_EQ(a->LocalPlayer()->properties.Get<std::int32_t>("mine", 0), 7);
}

TEST(ServerLimits, ARandomJoinStopsAtItsWorkCap) {
  ServerDef def;
  def.maxJoinRandomWork = 400;
  Harness h({"eu"}, 7, def);
  const LobbyRef lobby{"sql", LobbyType::Sql};
  // Forty rooms that do not match, then one that does.
  for (int i = 0; i <= 40; ++i) {
    TestClient& c = h.AddClient("c" + std::to_string(i));
    ASSERT_TRUE(h.Connect(c));
    RoomOptions o;
    o.customProperties.Set("C0", std::int32_t{i == 40 ? 1 : 0});
    o.lobbyProperties = {"C0"};
    c->CreateRoom("room" + std::to_string(i), o, lobby);
    ASSERT_TRUE(h.StepUntil([&] { return c->InRoom(); }));
  }
  TestClient& seeker = h.AddClient("seeker");
  ASSERT_TRUE(h.Connect(seeker));
  // Nine terms a room: the cap reaches forty-four rooms; nineteen terms,
  // twenty-one rooms.
  const std::string nine = "C0 = 1 AND C0 = 1 AND C0 = 1 AND C0 = 1 AND C0 = 1";
  std::string many = nine;
  for (int i = 0; i < 5; ++i) many += " AND C0 = 1";
  seeker->JoinRandomRoom(JoinRandomDef{lobby, nine, 0, Matchmaking::FillRoom});
  ASSERT_TRUE(h.StepUntil([&] { return seeker->InRoom(); }));
  EXPECT_EQ(seeker->CurrentRoom()->name, "room40");
  EXPECT_EQ(h.Server().Stats().joinSearchesCut, 0u);
  seeker->LeaveRoom();
  ASSERT_TRUE(h.StepUntil([&] { return !seeker->InRoom(); }));
  seeker->JoinRandomRoom(JoinRandomDef{lobby, many, 0, Matchmaking::FillRoom});
  ASSERT_TRUE(h.StepUntil([&] { return seeker.rec.Has("RandomJoinFailed"); }));
  EXPECT_EQ(h.Server().Stats().joinSearchesCut, 1u);
}
