// Connection, regions, time-outs, rejoin, the message queue switch and the
// offline mode.
#include <gtest/gtest.h>

#include "RoomsHarness.hpp"
#include "rooms/EmbeddedRooms.hpp"
#include "rooms/ErrorCode.hpp"

using namespace rooms;
using roomstest::Harness;
using roomstest::TestClient;

TEST(Connection, ReachesTheMasterServerThroughItsStatesAndSynchronisesTime) {
  Harness h;
  FaultDef slow;
  // A delay of 0.05 s each way makes a round trip of about 100 ms, which is the ping expected at
  // the end.
  slow.latency = 0.05;
  h.Net().SetFaults(slow);
  TestClient& a = h.AddClient("a");
  EXPECT_EQ(a->State(), ConnectionState::Disconnected);
  ASSERT_TRUE(a->ConnectToRegion("eu", "1.0"));
  EXPECT_EQ(a->State(), ConnectionState::Connecting);
  // A second connect during the first is refused by its return value, and the event log below
  // shows that it adds no callbacks.
  EXPECT_FALSE(a->ConnectToRegion("eu", "1.0"));  // already under way
  ASSERT_TRUE(h.StepUntil([&] { return a->IsConnectedAndReady(); }));
  EXPECT_EQ(a.rec.log, (std::vector<std::string>{"ConnectedToService", "ConnectedToMaster"}));
  EXPECT_EQ(a->CurrentRegion(), "eu");
  // Time for the client to exchange pings, so that its estimate of the server's clock and of the
  // round trip can settle.
  h.StepSeconds(3);
  EXPECT_NEAR(a->ServerTime(), h.Server().ServerTime(), 0.03);
  EXPECT_NEAR(a->Ping(), 100, 25);
}

TEST(Connection, ConnectingToNothingOrAnUnknownRegionFailsWithACause) {
  Harness h;
  ClientDef def;
  // "us" is a known region whose address has no listener, while "mars" is not in the table at all;
  // the two fail with different causes.
  def.regions = {{"eu", "eu"}, {"us", "nobody-listens"}};
  TestClient& a = h.AddClient("a", def);
  a->ConnectToRegion("mars", "1.0");
  h.Step(3);
  EXPECT_EQ(a.rec.log, (std::vector<std::string>{"FailedToConnect", "Disconnected"}));
  EXPECT_EQ(a.rec.causes.back(), DisconnectCause::InvalidRegion);
  a->ConnectToRegion("us", "1.0");
  // The recorder keeps the events of the first attempt, so the second failure shows as a count of
  // two.
  ASSERT_TRUE(h.StepUntil([&] { return a.rec.Count("FailedToConnect") == 2; }));
  EXPECT_EQ(a.rec.causes.back(), DisconnectCause::ExceptionOnConnect);
  EXPECT_EQ(a->State(), ConnectionState::Disconnected);
  // An empty enabled-region set leaves nothing to connect to.
  a->SetEnabledRegions(0);
  a->ConnectToBestRegion("1.0");
  h.Step(3);
  // The cause before this one was ExceptionOnConnect, so InvalidRegion here can come only from the
  // last attempt.
  EXPECT_EQ(a.rec.causes.back(), DisconnectCause::InvalidRegion);
}

TEST(Connection, BestRegionIsMeasuredStoredAndMeasuredAgainOnceCleared) {
  Harness h({"eu", "us", "asia"});
  FaultDef far, near;
  far.latency = 0.08;
  near.latency = 0.01;
  h.Net().SetFaults("eu", far);
  h.Net().SetFaults("us", near);
  h.Net().SetFaults("asia", far);
  MemorySettingsStore store;
  ClientDef def;
  def.settings = &store;
  TestClient& a = h.AddClient("a", def);
  // "asia" is served but left out of the enabled set, so the choice is between "eu" and "us".
  a->SetEnabledRegions(Regions::Flag("eu") | Regions::Flag("us"));
  ASSERT_TRUE(a->ConnectToBestRegion("1.0"));
  ASSERT_TRUE(h.StepUntil([&] { return a->IsConnectedAndReady(); }));
  EXPECT_EQ(a->CurrentRegion(), "us");
  EXPECT_EQ(store.GetString("rooms.bestRegion"), std::optional<std::string>("us"));

  // The stored choice is used as long as it stays enabled.
  a->Disconnect();
  ASSERT_TRUE(h.StepUntil([&] { return a->State() == ConnectionState::Disconnected; }));
  // The latencies are swapped so that "eu" is now the faster one. Staying on "us" shows that the
  // stored choice was used and no new measurement decided.
  h.Net().SetFaults("us", far);
  h.Net().SetFaults("eu", near);
  a->ConnectToBestRegion("1.0");
  ASSERT_TRUE(h.StepUntil([&] { return a->IsConnectedAndReady(); }));
  EXPECT_EQ(a->CurrentRegion(), "us");

  a->Disconnect();
  ASSERT_TRUE(h.StepUntil([&] { return a->State() == ConnectionState::Disconnected; }));
  // With the stored name gone the client has to measure again, and this time finds "eu" faster.
  a->ClearStoredBestRegion();
  EXPECT_FALSE(store.GetString("rooms.bestRegion").has_value());
  a->ConnectToBestRegion("1.0");
  ASSERT_TRUE(h.StepUntil([&] { return a->IsConnectedAndReady(); }));
  EXPECT_EQ(a->CurrentRegion(), "eu");
}

TEST(Connection, AClientThatGoesSilentIsRemovedAndTheOthersAreTold) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  for (auto* x : {&a, &b}) ASSERT_TRUE(h.Connect(*x));
  a->CreateRoom("r", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  b->JoinRoom("r");
  ASSERT_TRUE(h.StepUntil([&] { return b->InRoom() && a->CurrentRoom()->PlayerCount() == 2; }));
  // The link goes dead without a goodbye, so each side can learn of it only by its own time-out;
  // the 12 seconds below have to cover both.
  h.Net().Cut("a");
  h.StepSeconds(12);
  // The creator a is actor 1 and b is actor 2, so b sees 1 leave and itself become master.
  EXPECT_EQ(b.rec.left, std::vector<int>{1});
  EXPECT_EQ(b.rec.masters, std::vector<int>{2});
  EXPECT_TRUE(b->IsMasterClient());
  EXPECT_GE(h.Server().Stats().timeouts, 1u);
  // The silent side finds out too, with the cause.
  EXPECT_TRUE(a.rec.Has("LeftRoom"));
  EXPECT_TRUE(a.rec.Has("ConnectionFail"));
  EXPECT_EQ(a.rec.causes.back(), DisconnectCause::ClientTimeout);
  EXPECT_EQ(a->State(), ConnectionState::Disconnected);
}

TEST(Connection, ARejoinGetsBackTheActorNumberAndProperties) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  for (auto* x : {&a, &b}) ASSERT_TRUE(h.Connect(*x));
  a->CreateRoom("", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  const std::string name = a->CurrentRoom()->name;
  b->JoinRoom(name);
  ASSERT_TRUE(h.StepUntil([&] { return b->InRoom(); }));
  // The property is set on actor 2 by the other client, so b gets it through the room and did not
  // bring it along itself.
  a->SetPlayerProperties(2, PropertyTable{{"T", std::uint8_t{1}}});
  ASSERT_TRUE(h.StepUntil([&] { return b->LocalPlayer()->properties.Contains("T"); }));

  b->Disconnect();  // as before a store purchase
  ASSERT_TRUE(h.StepUntil([&] { return b->State() == ConnectionState::Disconnected; }));
  EXPECT_TRUE(b.rec.Has("LeftRoom"));
  // A few more steps let the server's notice of the departure reach a.
  h.Step(5);
  EXPECT_EQ(a.rec.left, std::vector<int>{2});
  EXPECT_EQ(b->LastRoomName(), name);

  // Someone else presenting b's user id does not get b's place.
  ClientDef impostorDef;
  impostorDef.userId = "b";
  TestClient& impostor = h.AddClient("impostor", impostorDef);
  ASSERT_TRUE(h.Connect(impostor));
  impostor->JoinRoom(name);
  ASSERT_TRUE(h.StepUntil([&] { return impostor.rec.Has("JoinRoomFailed"); }));
  EXPECT_EQ(impostor.rec.failures.back(), ErrorCode::kInvalidOperation);
  EXPECT_FALSE(impostor->InRoom());
  // While it is connected the id is its; once it goes, b may have it again.
  impostor->Disconnect();
  ASSERT_TRUE(h.StepUntil([&] { return impostor->State() == ConnectionState::Disconnected; }));
  h.Step(5);

  ASSERT_TRUE(h.Connect(b));
  ASSERT_TRUE(b->RejoinRoom(b->LastRoomName()));
  ASSERT_TRUE(h.StepUntil([&] { return b->InRoom(); }));
  // The rejoin gives back actor number 2 together with the property that a had set, since the room
  // kept both while b was away.
  EXPECT_EQ(b->LocalActor(), 2);
  EXPECT_EQ(b->LocalPlayer()->properties.Get<std::uint8_t>("T", 0), 1);
  h.Step(5);
  // The list holds one entry for the first join and one for the rejoin, both under the same actor
  // number.
  EXPECT_EQ(a.rec.entered, (std::vector<int>{2, 2}));

  // A player that left on purpose comes back as a new actor, with only the
  // properties it brings.
  b->LeaveRoom();
  ASSERT_TRUE(h.StepUntil([&] { return !b->InRoom() && b->IsConnectedAndReady(); }));
  // The client still holds its old properties after leaving and would bring them into the next
  // join, so they are cleared first.
  b->ClearLocalPlayerProperties();
  b->JoinRoom(name);
  ASSERT_TRUE(h.StepUntil([&] { return b->InRoom(); }));
  // The room now treats b as a new player, and number 2 is not handed out again.
  EXPECT_EQ(b->LocalActor(), 3);
  EXPECT_FALSE(b->LocalPlayer()->properties.Contains("T"));
}

TEST(Connection, APlayerWhoseLinkVanishedTakesBackItsOwnSeatInAFullRoom) {
  const struct {
    const char* what;
    bool guest;
    bool serverNoticed;  // the server timed the lost connection out before the return
  } cases[] = {
      {"a guest back under a new id", true, true},
      {"a guest back before the server noticed", true, false},
      {"a user back before the server noticed", false, false},
      {"a user back after the server noticed", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    TestClient& a = h.AddClient("a");
    ClientDef def;
    // An empty user id makes the client a guest, which gets its id from the server.
    def.userId = c.guest ? "" : "p";
    def.timeout = 2;  // the client gives up well before the server does
    TestClient& p = h.Add("p", def);
    for (auto* x : {&a, &p}) ASSERT_TRUE(h.Connect(*x));
    RoomOptions two;
    // With two seats and two players, the lost player's own seat is the only one it can return to;
    // a server that counted it as a third player would refuse it.
    two.maxPlayers = 2;
    a->CreateRoom("pair", two);
    ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
    p->JoinRoom("pair");
    ASSERT_TRUE(h.StepUntil([&] { return p->InRoom() && a->CurrentRoom()->PlayerCount() == 2; }));
    // Kept from before the cut, to compare with the id the guest holds after it reconnects.
    const std::string firstId = p->UserId();

    h.Net().Cut("p");
    ASSERT_TRUE(h.StepUntil([&] { return p->State() == ConnectionState::Disconnected; }, 5));
    // The client has given up after its 2 seconds. Waiting until a hears of the departure puts the
    // server's time-out before the return; without the wait, the old connection is still in the
    // room when p comes back.
    if (c.serverNoticed) {
      ASSERT_TRUE(h.StepUntil([&] { return !a.rec.left.empty(); }, 12));
    }
    // The link is repaired before p connects again.
    h.Net().Cut("p", false);
    ASSERT_TRUE(h.Connect(p));
    if (!c.guest) {
      EXPECT_EQ(p->UserId(), "p");
    } else if (!c.serverNoticed) {
      EXPECT_EQ(p->UserId(), firstId);  // its own id back, by its key
    }
    ASSERT_TRUE(p->RejoinRoom("pair"));
    // Waiting for either outcome ends the wait at once on a refusal, and the next check then names
    // the problem.
    ASSERT_TRUE(h.StepUntil([&] { return p->InRoom() || p.rec.Has("JoinRoomFailed"); }));
    EXPECT_FALSE(p.rec.Has("JoinRoomFailed"));
    EXPECT_EQ(p->LocalActor(), 2);
    h.Step(5);
    // In all four cases a sees the same story: actor 2 leaves once and enters twice, whether the
    // time-out or the return ended the old connection.
    EXPECT_EQ(a.rec.left, std::vector<int>{2});
    EXPECT_EQ(a.rec.entered, (std::vector<int>{2, 2}));
    // Only a return that finds the old connection still present replaces it; after a time-out
    // there is nothing left to replace.
    EXPECT_EQ(h.Server().Stats().staleReplaced, c.serverNoticed ? 0u : 1u);
    // The old connection must not linger next to the new one, so a and p are the only peers.
    EXPECT_EQ(h.Server().PeerCount(), 2u);
  }
}

TEST(Connection, HeldMessagesWaitAndComeInTheirOrder) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  for (auto* x : {&a, &b}) ASSERT_TRUE(h.Connect(*x));
  a->CreateRoom("r", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  // As the room flow does: stop delivery as soon as the room is joined.
  struct Pause : ClientListener {
    RoomClient* c;
    // Switching off inside the callback stops delivery at the moment of joining; doing it after
    // the wait below would let messages of the same step through.
    void OnJoinedRoom() override { c->SetMessageQueueRunning(false); }
  } pause;
  // The pointer has to be set before the listener is added, because the callback uses it.
  pause.c = b.client.get();
  b->AddListener(&pause);
  b->JoinRoom("r");
  ASSERT_TRUE(h.StepUntil([&] { return b->InRoom(); }));
  std::vector<int> got;
  b->AddEventHandler([&](std::uint8_t code, const Value&, int) { got.push_back(code); });
  for (std::uint8_t code = 0; code < 5; ++code) {
    a->RaiseEvent(code, Value(), RaiseOptions{}, true);
    // Events and property changes alternate, so the hold is checked for both kinds of message.
    a->SetRoomProperties(PropertyTable{{"k", std::int32_t{code}}});
  }
  h.Step(30);
  EXPECT_TRUE(got.empty());
  // The client's copy of the room state must not run ahead of the held events either.
  EXPECT_FALSE(b->CurrentRoom()->properties.Contains("k"));
  b->SetMessageQueueRunning(true);
  h.Step(2);
  EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4}));
  // The changes were applied in order, so the last value written, 4, is the one that stays.
  EXPECT_EQ(b->CurrentRoom()->properties.Get<std::int32_t>("k", -1), 4);
}

TEST(Connection, OfflineRoomsAreLocalAndSendNothing) {
  Harness h;
  TestClient& a = h.AddClient("a");
  ASSERT_TRUE(a->SetOfflineMode(true));
  h.Step();
  EXPECT_TRUE(a.rec.Has("ConnectedToMaster"));
  EXPECT_TRUE(a->IsConnectedAndReady());
  // Offline there is no room to match with, so the call returns false and the failure callback
  // follows as well.
  EXPECT_FALSE(a->JoinRandomRoom(JoinRandomDef{}));
  h.Step();
  EXPECT_TRUE(a.rec.Has("RandomJoinFailed"));
  ASSERT_TRUE(a->CreateRoom("", RoomOptions{}));
  h.Step();
  EXPECT_TRUE(a.rec.Has("JoinedRoom"));
  EXPECT_TRUE(a->IsMasterClient());
  EXPECT_EQ(a->LocalActor(), 1);
  NetworkView v;
  v.SetViewId(a->AllocateViewId());
  a->RegisterView(v);
  v.SetOwner(1);
  int calls = 0;
  v.AddRpc("Ping", [&](const Value::Array&, const MessageInfo&) { ++calls; });
  // The local player is the whole room: a call to all runs here at once, while a call to the
  // others reaches nobody. That makes one call out of two.
  v.Rpc("Ping", RpcTarget::AllViaServer);
  v.Rpc("Ping", RpcTarget::Others);
  EXPECT_EQ(calls, 1);
  a->SetRoomProperties(PropertyTable{{"C0", std::int32_t{1}}});
  // Read back with no step in between, since an offline change is applied at once.
  EXPECT_EQ(a->CurrentRoom()->properties.Get<std::int32_t>("C0", 0), 1);
  EXPECT_EQ(a.rec.roomChanges.size(), 1u);
  h.Step(30);
  // Counts all traffic of the test, so the 30 extra steps would also reveal a packet sent late.
  EXPECT_EQ(h.Net().GetStats().packets, 0u);
  EXPECT_FALSE(a->ConnectToRegion("eu", "1.0"));
}

TEST(Connection, TheConcurrentUserLimitRefusesTheNextUser) {
  rooms::LoopbackNetwork net;
  ServerDef def;
  // One seat on the server, so whichever client is served second has to be refused.
  def.maxPeers = 1;
  RoomServer server(def, net.Listen("eu"));
  // Builds a client that is already connecting. The listener is added before the connect so that
  // no early callback is missed.
  auto make = [&](const std::string& name, roomstest::Recorder& rec) {
    ClientDef cd;
    cd.userId = name;
    cd.regions = {{"eu", "eu"}};
    cd.connector = net.Connector(name);
    cd.clock = net.Clock();
    auto c = std::make_unique<RoomClient>(cd);
    c->AddListener(&rec);
    c->ConnectToRegion("eu", "1.0");
    return c;
  };
  // The recorders are declared before the clients, so they are destroyed after the clients that
  // hold pointers to them.
  roomstest::Recorder ra, rb;
  auto a = make("a", ra);
  auto b = make("b", rb);
  for (int i = 0; i < 60; ++i) {
    net.Advance(1.0 / 60);
    server.Update();
    a->Service();
    // b is first serviced in frame 11, which leaves a the frames from 0 to 10 to take the only
    // seat.
    if (i > 10) b->Service();
  }
  EXPECT_TRUE(a->IsConnectedAndReady());
  EXPECT_TRUE(rb.Has("MaxCcuReached"));
  // The refusal may be reported as a lost connection or as a failed connect; the cause below is
  // what must be exact.
  EXPECT_TRUE(rb.Has("ConnectionFail") || rb.Has("FailedToConnect"));
  EXPECT_EQ(rb.causes.back(), DisconnectCause::MaxCcuReached);
  EXPECT_EQ(b->State(), ConnectionState::Disconnected);
}

TEST(Connection, LobbyListsRoomsWithTheirListedProperties) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  for (auto* x : {&a, &b}) ASSERT_TRUE(h.Connect(*x));
  const LobbyRef lobby{"mainSqlLobby", LobbyType::Sql};
  b->JoinLobby(lobby);
  ASSERT_TRUE(h.StepUntil([&] { return b->InLobby(); }));
  RoomOptions o;
  // Both are room properties, but only "C0" is named as a lobby property, so "secret" must not
  // appear in the list.
  o.customProperties.Set("C0", std::int32_t{2}).Set("secret", "x");
  o.lobbyProperties = {"C0"};
  a->CreateRoom("listed", o, lobby);
  ASSERT_TRUE(h.StepUntil([&] { return !b->RoomList().empty(); }, 3.0));
  const RoomInfo& info = b->RoomList().front();
  EXPECT_EQ(info.name, "listed");
  EXPECT_EQ(info.playerCount, 1);
  EXPECT_EQ(info.lobbyProperties.Get<std::int32_t>("C0", 0), 2);
  EXPECT_FALSE(info.lobbyProperties.Contains("secret"));
  // Only listed properties take part in a filter.
  JoinRandomDef def{lobby, "secret = 'x'", 0, Matchmaking::FillRoom};
  // The filter would match the room's real value, so the failed join shows that the server does
  // not compare unlisted properties.
  b->JoinRandomRoom(def);
  ASSERT_TRUE(h.StepUntil([&] { return b.rec.Has("RandomJoinFailed"); }));
  b->LeaveLobby();
  ASSERT_TRUE(h.StepUntil([&] { return b.rec.Has("LeftLobby"); }));
}

TEST(Connection, TheEmbeddedServiceRunsWithTheGamesWorld) {
  engine::World world;  // outlives what is attached to it
  EmbeddedRooms service;
  service.AttachToWorld(world);
  RoomClient client(service.ClientDefFor("me"));
  // Service and client are both attached to the world, so world.Step drives them and the loop
  // makes no separate update calls.
  client.AttachToWorld(world);
  roomstest::Recorder rec;
  client.AddListener(&rec);
  client.ConnectToBestRegion("1.0");
  for (int i = 0; i < 60 && !client.InRoom(); ++i) {
    // The room is requested once the client is ready, and CreatedRoom keeps a second request from
    // going out after the room exists.
    if (client.IsConnectedAndReady() && !rec.Has("CreatedRoom")) client.CreateRoom("", RoomOptions{});
    world.Step(1.0f / 60);
  }
  EXPECT_TRUE(client.InRoom());
  EXPECT_EQ(client.CurrentRegion(), "eu");
  EXPECT_EQ(service.Server().RoomCount(), 1u);
}

TEST(Connection, TheUnreliableLimitDropsTheOldestQueuedCommands) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  for (auto* x : {&a, &b}) ASSERT_TRUE(h.Connect(*x));
  a->CreateRoom("r", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  b->JoinRoom("r");
  ASSERT_TRUE(h.StepUntil([&] { return b->InRoom(); }));
  std::vector<int> got;
  // The default of -1 would make a payload of the wrong type stand out in the list.
  b->AddEventHandler([&](std::uint8_t, const Value& v, int) { got.push_back(v.Get<std::int32_t>(-1)); });
  a->SetUnreliableCommandsLimit(3);
  // At one send per second, the ten events raised below gather in the queue between two sends and
  // do not leave one by one.
  a->SetSendRate(1);
  h.StepSeconds(1.1);
  // With room for three unreliable commands, each new one pushes out the oldest: 0 to 6 are
  // dropped, which makes seven, and 7, 8 and 9 are sent.
  for (int i = 0; i < 10; ++i) a->RaiseEvent(2, Value(std::int32_t{i}), RaiseOptions{}, false);
  h.StepSeconds(1.5);
  EXPECT_EQ(got, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(a->Stats().unreliableDropped, 7u);
}

TEST(Connection, APongThatAnswersNoPingOfOursLeavesPingAndClockAlone) {
  Harness h;
  // The test plays the server itself on a bare transport, so it can choose exactly what each
  // answer says.
  std::unique_ptr<ServerTransport> fake = h.Net().Listen("fake");
  ClientDef def;
  def.regions = {{"fake", "fake"}};
  TestClient& a = h.AddClient("a", def);
  ASSERT_TRUE(a->ConnectToRegion("fake", "1.0"));
  // Frames one message the way the client expects it: Begin writes the kind, the body adds the
  // fields and End closes the message before it is sent.
  auto reply = [&](protocol::Msg kind, PeerId peer, const std::function<void(ByteWriter&)>& body) {
    std::vector<std::uint8_t> out;
    protocol::PacketBuilder b(out);
    const std::size_t at = b.Begin(kind);
    body(b.W());
    b.End(at);
    fake->Send(peer, Channel::Reliable, out.data(), out.size());
  };
  int pongs = 0;
  // Ends after three answered pings; the 300 frames are a bound, so a client that never pings
  // cannot hang the test.
  for (int frame = 0; frame < 300 && pongs < 3; ++frame) {
    h.Step();
    TransportEvent e;
    while (fake->Poll(e)) {
      if (e.type != TransportEvent::Type::Received) continue;
      // The first byte of a packet gives the kind of its first message.
      const auto kind = static_cast<protocol::Msg>(e.data[0]);
      if (kind == protocol::Msg::Hello) {
        reply(protocol::Msg::Welcome, e.peer, [](ByteWriter& w) {
          w.F64(1000);
          w.Str("fake");
          w.Str("a");
          w.Str("");
        });
      } else if (kind == protocol::Msg::Ping) {
        // The ping is parsed to get the client's own send time, which a true answer has to echo.
        protocol::PacketParser parser(e.data.data(), e.data.size());
        protocol::Msg ping;
        ByteReader r;
        ASSERT_TRUE(parser.Next(ping, r));
        const double sent = r.F64();
        // The first answer echoes a time from long before; the others are true.
        const double echo = pongs == 0 ? -1e300 : sent;
        // Taken at its word, the echo of -1e300 would give an absurdly long round trip and ruin
        // both ping and clock, so the client has to ignore that pong and learn from the next two.
        reply(protocol::Msg::Pong, e.peer, [&](ByteWriter& w) {
          w.F64(echo);
          w.F64(h.Net().Now() + 1000);
        });
        ++pongs;
      }
    }
    fake->Flush();
  }
  h.Step(5);
  ASSERT_TRUE(a->IsConnectedAndReady());
  EXPECT_GE(a->Ping(), 0);
  EXPECT_LT(a->Ping(), 1000);
  // The fake server's clock runs 1000 ahead of the network's, and the client's estimate must
  // follow that offset.
  EXPECT_NEAR(a->ServerTime(), h.Net().Now() + 1000, 1.0);
}

namespace {
// The guest id a fresh server names its first guest with, and the name of
// the first room it makes.
std::pair<std::string, std::string> FirstGuestAndRoom(std::optional<std::uint64_t> seed) {
  Harness h({"eu"}, seed);
  TestClient& g = h.AddGuest("g");
  // On a failure the pair comes back empty, which the checks on the prefix and the room name then
  // catch.
  if (!h.Connect(g)) return {};
  g->CreateRoom("", RoomOptions{});
  if (!h.StepUntil([&] { return g->InRoom(); })) return {};
  return {g->UserId(), g->CurrentRoom()->name};
}
}  // namespace

TEST(Connection, AServerWithoutASeedHandsOutIdsAndRoomNamesNoOtherServerRepeats) {
  const auto first = FirstGuestAndRoom(std::nullopt);
  const auto second = FirstGuestAndRoom(std::nullopt);
  ASSERT_TRUE(first.first.starts_with("guest-")) << first.first;
  ASSERT_FALSE(second.second.empty());
  // Each call builds its own harness and server, so equal values would mean that two unseeded
  // servers had made the same sequence.
  EXPECT_NE(first.first, second.first);
  EXPECT_NE(first.second, second.second);
  // A seed given repeats the run.
  EXPECT_EQ(FirstGuestAndRoom(5), FirstGuestAndRoom(5));
}

TEST(Connection, NoConnectionMayClaimAGuestIdOrAnIdConnectedAlready) {
  Harness h;
  TestClient& guest = h.AddGuest("guest");
  TestClient& alice = h.AddClient("alice");
  ASSERT_TRUE(h.Connect(guest));
  ASSERT_TRUE(h.Connect(alice));
  guest->CreateRoom("r", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return guest->InRoom(); }));
  // The id the server handed out, the next one it might hand out, and an id
  // that is connected: none is given to a second connection.
  const std::string claims[] = {guest->UserId(), "guest-000000000001", "alice"};
  for (const std::string& claim : claims) {
    SCOPED_TRACE(claim);
    ClientDef def;
    def.userId = claim;
    // The link name differs from the claimed user id, so the refusal rests on the id and not on
    // the name of the link.
    TestClient& thief = h.Add("thief-" + claim, def);
    thief->ConnectToRegion("eu", "1.0");
    ASSERT_TRUE(h.StepUntil([&] { return thief->State() == ConnectionState::Disconnected; }));
    EXPECT_FALSE(thief.rec.Has("ConnectedToMaster"));
    ASSERT_FALSE(thief.rec.causes.empty());
    // The refusal comes before the client reaches the master server, and it reports a cause the
    // game can tell apart from a network failure.
    EXPECT_EQ(thief.rec.causes.back(), DisconnectCause::InvalidAuthentication);
  }
  // One refusal for each of the three claims, all counted under the user id.
  EXPECT_EQ(h.Server().Stats().refusedBy.userId, 3u);
  // The honest guest still plays in its room, and a later guest finds it.
  EXPECT_TRUE(guest->InRoom());
  TestClient& next = h.AddGuest("next");
  ASSERT_TRUE(h.Connect(next));
  EXPECT_NE(next->UserId(), guest->UserId());
  next->JoinRoom("r");
  EXPECT_TRUE(h.StepUntil([&] { return next->InRoom(); }));
  // An id is free again once its connection has gone.
  alice->Disconnect();
  // Gives the server time to see the disconnect; until then the id still counts as connected.
  h.StepSeconds(1);
  ClientDef again;
  again.userId = "alice";
  TestClient& back = h.Add("alice-again", again);
  EXPECT_TRUE(h.Connect(back));
}
