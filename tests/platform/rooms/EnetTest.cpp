// The core scenarios again, over UDP on the loopback interface.
#include <enet/enet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LossyRelay.hpp"
#include "RoomsHarness.hpp"
#include "rooms/EnetClientTransport.hpp"
#include "rooms/EnetServerTransport.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/RoomHosts.hpp"

using namespace rooms;

namespace {

// A server and its clients on loopback UDP, all driven from the test's own thread. The constructor
// binds the server, Add creates clients that still have to be told to connect, and Pump gives both
// sides a turn. Nothing here advances by itself, so a test that waits for an effect does so
// through PumpUntil or PumpFor, not by sleeping.
struct EnetRig {
  std::unique_ptr<RoomServer> server;
  // Not owned: it points at the transport that was moved into the server, so it is good only while
  // the server lives. Tests read the refusal counters through it.
  EnetServerTransport* transport = nullptr;
  std::uint16_t port = 0;
  struct C {
    std::unique_ptr<RoomClient> client;
    roomstest::Recorder rec;
  };
  // Held by pointer so that the references Add returns stay valid when the vector grows.
  std::vector<std::unique_ptr<C>> clients;

  explicit EnetRig(ServerDef def = {}, std::size_t maxUsers = 64,
                   std::size_t perAddress = EnetServerTransport::kDefaultPerAddress) {
    // Port 0 lets the system choose a free port, so rigs can run side by side. The pointer and the
    // port actually bound are taken before the move below, which leaves t empty.
    auto t = std::make_unique<EnetServerTransport>(0, maxUsers, "127.0.0.1", perAddress);
    // EXPECT and not ASSERT, since a fatal assertion returns from its function and cannot be used
    // in a constructor.
    EXPECT_TRUE(t->Ok());
    transport = t.get();
    port = t->Port();
    server = std::make_unique<RoomServer>(def, std::move(t));
  }
  // The name, nickname and region list in def are overwritten here, while time-outs and a
  // connector set by the caller are kept. A nonzero via replaces the server's port in the region's
  // address, which is how a client is sent through a relay.
  C& Add(const std::string& name, ClientDef def = {}, std::uint16_t via = 0) {
    def.userId = name;
    def.nickname = name;
    def.regions = {{"eu", fmt::format("127.0.0.1:{}", via ? via : port)}};
    if (!def.connector) def.connector = EnetClientTransport::Connector();
    auto c = std::make_unique<C>();
    c->client = std::make_unique<RoomClient>(def);
    c->client->AddListener(&c->rec);
    c->client->SetSendRate(60);
    c->client->SetSerializationRate(30);
    clients.push_back(std::move(c));
    return *clients.back();
  }
  // Runs at the start of each Pump, before the server's turn. The loss test hooks its relay in
  // here, as the relay has no thread of its own in that test.
  std::function<void()> onPump;
  void Pump() {
    if (onPump) onPump();
    server->Update();
    for (auto& c : clients) c->client->Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Checks the condition before each turn and once more after the deadline, so an effect of the
  // very last turn still counts. The result says whether the condition held, not whether time was
  // left.
  bool PumpUntil(const std::function<bool()>& done, double seconds = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      Pump();
    }
    return done();
  }
  void PumpFor(double seconds) {
    // A condition that never holds makes PumpUntil use up the whole time. Tests use this to let
    // late messages land or to show that nothing more arrives.
    PumpUntil([] { return false; }, seconds);
  }
};

// The two properties are also listed for the lobby, where the first test's filter looks for them.
// With C0 = 1 and C1 = 3 the filter's first half holds, and so does the C1 = 3 side of its second
// half.
RoomOptions GameRoom(bool open) {
  RoomOptions o;
  o.maxPlayers = 8;
  o.isOpen = open;
  o.customProperties.Set("C0", std::int32_t{1}).Set("C1", std::int32_t{3});
  o.lobbyProperties = {"C0", "C1"};
  return o;
}

}  // namespace

TEST(OverEnet, ClientsMeetByFilterAndShareOrderedPropertiesCallsAndUpdates) {
  EnetRig rig;
  auto& a = rig.Add("a");
  auto& b = rig.Add("b");
  a.client->ConnectToRegion("eu", "1.0");
  b.client->ConnectToRegion("eu", "1.0");
  ASSERT_TRUE(
      rig.PumpUntil([&] { return a.client->IsConnectedAndReady() && b.client->IsConnectedAndReady(); }));

  const LobbyRef lobby{"mainSqlLobby", LobbyType::Sql};
  const JoinRandomDef find{lobby, "(C0 = 1) AND ((C1 = 3) OR (C1 = -1))", 0, Matchmaking::Serial};
  // No room exists yet, so the search has to fail. The same search succeeds below once a has
  // created a room in the same lobby.
  a.client->JoinRandomRoom(find);
  ASSERT_TRUE(rig.PumpUntil([&] { return a.rec.Has("RandomJoinFailed"); }));
  EXPECT_EQ(a.rec.failures.back(), ErrorCode::kNoMatchFound);
  a.client->CreateRoom("", GameRoom(true), lobby);
  ASSERT_TRUE(rig.PumpUntil([&] { return a.client->InRoom(); }));
  b.client->JoinRandomRoom(find);
  ASSERT_TRUE(rig.PumpUntil([&] { return b.client->InRoom(); }));
  EXPECT_EQ(b.client->CurrentRoom()->name, a.client->CurrentRoom()->name);
  // Actors are numbered as they join: a, who created the room, is 1 and b is 2. The view ownership
  // further down relies on these numbers.
  EXPECT_EQ(b.client->LocalActor(), 2);

  // Check-and-set: both claim, one wins, both agree.
  a.client->SetRoomProperties(PropertyTable{{"v101", std::int16_t{-1}}});
  // b must have seen -1 before the claims start, as both of them are made against that value.
  ASSERT_TRUE(rig.PumpUntil([&] { return b.client->CurrentRoom()->properties.Contains("v101"); }));
  const PropertyTable expected{{"v101", std::int16_t{-1}}};
  // The two claims leave without a pump between them, so neither client knows of the other's.
  // Whichever the server handles first changes v101 from -1, and the second then no longer finds
  // the value it expects.
  a.client->SetRoomProperties(PropertyTable{{"v101", std::int16_t{1}}}, &expected);
  b.client->SetRoomProperties(PropertyTable{{"v101", std::int16_t{2}}}, &expected);
  ASSERT_TRUE(
      rig.PumpUntil([&] { return a.rec.Has("PropertiesRejected") || b.rec.Has("PropertiesRejected"); }));
  // The wait above ends at the first rejection. These further turns give a wrong second one time
  // to show up and let the winning value reach both clients.
  rig.PumpFor(0.2);
  // Unequal booleans mean that exactly one of the two was rejected.
  EXPECT_NE(a.rec.Has("PropertiesRejected"), b.rec.Has("PropertiesRejected"));
  EXPECT_EQ(a.client->CurrentRoom()->properties.Get<std::int16_t>("v101", 0),
            b.client->CurrentRoom()->properties.Get<std::int16_t>("v101", 0));

  // Calls through the server come in one order on both; updates flow.
  NetworkView va, vb;
  // Each entry is the sender's actor number followed by the argument, so "13" is a's call with i =
  // 3 and "20" is b's first.
  std::vector<std::string> seenA, seenB;
  struct Pos : Serializable {
    float x = 0;
    std::vector<float> got;
    // One method serves both directions: the side that owns the view writes x, the other side
    // appends what it reads. The got list therefore shows which side has been receiving.
    void OnSerializeView(Stream& s, const MessageInfo&) override {
      if (s.IsWriting())
        s.Write(x);
      else
        got.push_back(s.Read<float>(-1));
    }
  } pa, pb;
  // The calls go on a room object (a chat, say), which either may call on.
  NetworkView chatA, chatB;
  for (auto [v, chat, c, log, pos] : {std::tuple{&va, &chatA, a.client.get(), &seenA, &pa},
                                      std::tuple{&vb, &chatB, b.client.get(), &seenB, &pb}}) {
    // Both clients use the same ids, 1001 for the moving object and 2 for the chat, which is what
    // ties their separate view objects together. Naming actor 1 as owner on both sides makes a the
    // writer and b the reader at first.
    v->SetViewId(1001);
    c->RegisterView(*v);
    v->SetOwner(1);
    v->AddObserved(pos);
    chat->SetViewId(2);
    c->RegisterView(*chat);
    chat->AddRpc("Say", [log](const Value::Array& args, const MessageInfo& info) {
      log->push_back(std::to_string(info.sender) + args[0].Get<std::string>(""));
    });
  }
  for (int i = 0; i < 5; ++i) {
    chatA.Rpc("Say", RpcTarget::AllViaServer, {Value(std::to_string(i))});
    chatB.Rpc("Say", RpcTarget::AllViaServer, {Value(std::to_string(i))});
    rig.Pump();
  }
  pa.x = 4.5f;
  ASSERT_TRUE(rig.PumpUntil(
      [&] { return seenA.size() == 10 && seenB.size() == 10 && !pb.got.empty() && pb.got.back() == 4.5f; }));
  // Five calls from each client make ten entries, and the comparison covers their order as well as
  // their content. A caller that ran its own call at once, ahead of the server's order, could
  // break it.
  EXPECT_EQ(seenA, seenB);
  EXPECT_TRUE(pa.got.empty());

  // b takes the view over; from then on a reads b's updates.
  va.SetOwnership(OwnershipOption::Takeover);
  // The option is set on both copies of the view before the request, so that a's side allows the
  // takeover too.
  vb.SetOwnership(OwnershipOption::Takeover);
  vb.RequestOwnership();
  ASSERT_TRUE(rig.PumpUntil([&] { return va.OwnerActor() == 2 && vb.OwnerActor() == 2; }));
  pb.x = 7.0f;
  ASSERT_TRUE(rig.PumpUntil([&] { return !pa.got.empty() && pa.got.back() == 7.0f; }));

  // Interest groups: in a group a does not listen to, b's updates stop.
  vb.SetGroup(40);
  // Updates sent before the group change may still be on their way. They are drained here before
  // the count is taken, or they would look like updates that got through the group.
  rig.PumpFor(0.2);
  const std::size_t before = pa.got.size();
  rig.PumpFor(0.3);
  EXPECT_EQ(pa.got.size(), before);
  // The second list holds the groups to start listening to. The empty first one leaves nothing to
  // drop.
  a.client->SetInterestGroups({}, {40});
  ASSERT_TRUE(rig.PumpUntil([&] { return pa.got.size() > before; }));

  // A rejoin after a disconnect keeps the actor.
  b.client->Disconnect();
  ASSERT_TRUE(rig.PumpUntil([&] { return b.client->State() == ConnectionState::Disconnected; }));
  // Waiting until a has seen b leave makes sure the server has dealt with the disconnect, so that
  // what follows is a true rejoin.
  ASSERT_TRUE(rig.PumpUntil([&] { return a.rec.left.size() == 1; }));
  b.client->ConnectToRegion("eu", "1.0");
  ASSERT_TRUE(rig.PumpUntil([&] { return b.client->IsConnectedAndReady(); }));
  b.client->RejoinRoom(b.client->LastRoomName());
  ASSERT_TRUE(rig.PumpUntil([&] { return b.client->InRoom(); }));
  // Still 2: a newcomer's number would be a different one.
  EXPECT_EQ(b.client->LocalActor(), 2);

  // The master leaves; b takes over.
  a.client->LeaveRoom();
  ASSERT_TRUE(rig.PumpUntil([&] { return b.client->IsMasterClient(); }));
}

TEST(OverEnet, NobodyListeningIsAFailedConnection) {
  std::uint16_t port;
  {
    // Borrows a free port from the system and gives it up at the end of the block, which leaves a
    // port number with no server behind it.
    EnetServerTransport probe(0, 1, "127.0.0.1");
    port = probe.Port();
  }
  ClientDef def;
  def.regions = {{"eu", fmt::format("127.0.0.1:{}", port)}};
  def.connector = EnetClientTransport::Connector();
  def.connectTimeout = 1.0;
  RoomClient c(def);
  roomstest::Recorder rec;
  c.AddListener(&rec);
  c.ConnectToRegion("eu", "1.0");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  // The loop's eight seconds are only a bound. The client's own time-out of one second is what
  // should end the attempt, reported as a failed connection and then as a disconnect.
  while (std::chrono::steady_clock::now() < end && !rec.Has("Disconnected")) {
    c.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(rec.Has("FailedToConnect"));
  EXPECT_EQ(c.State(), ConnectionState::Disconnected);
}

TEST(OverEnet, TheUserOverTheLimitIsToldSoNotLeftWithoutAnAnswer) {
  ServerDef def;
  def.maxPeers = 2;
  // The transport gets the same limit of two as the server, yet the third user must still get
  // through far enough to be told why it is refused.
  EnetRig rig(def, def.maxPeers);
  auto& a = rig.Add("a");
  auto& b = rig.Add("b");
  auto& c = rig.Add("c");
  for (auto* x : {&a, &b}) {
    x->client->ConnectToRegion("eu", "1.0");
    ASSERT_TRUE(rig.PumpUntil([&] { return x->client->IsConnectedAndReady(); }));
  }
  c.client->ConnectToRegion("eu", "1.0");
  ASSERT_TRUE(rig.PumpUntil([&] { return c.rec.Has("MaxCcuReached"); }));
  EXPECT_TRUE(a.client->IsConnectedAndReady());
  EXPECT_EQ(rig.server->Stats().connectionsRefused, 1u);
}

TEST(OverEnet, OneAddressGetsOnlyItsShareOfConnectionsAndTheRestAreCounted) {
  EnetRig rig({}, 64, 2);
  ClientDef quick;
  // Ends the refused attempt well within PumpUntil's five seconds. A client turned away by the
  // transport gets no reason, so it fails by its own time-out and not with MaxCcuReached.
  quick.connectTimeout = 1.5;
  auto& a = rig.Add("a");
  auto& b = rig.Add("b");
  auto& c = rig.Add("c", quick);
  for (auto* x : {&a, &b}) {
    x->client->ConnectToRegion("eu", "1.0");
    ASSERT_TRUE(rig.PumpUntil([&] { return x->client->IsConnectedAndReady(); }));
  }
  c.client->ConnectToRegion("eu", "1.0");
  ASSERT_TRUE(rig.PumpUntil([&] { return c.rec.Has("FailedToConnect"); }));
  EXPECT_TRUE(a.client->IsConnectedAndReady());
  EXPECT_TRUE(b.client->IsConnectedAndReady());
  EXPECT_EQ(rig.server->PeerCount(), 2u);
  // At least one and not exactly one, because ENet repeats a connection request that goes
  // unanswered.
  EXPECT_GE(rig.transport->Refused().crowdedAddress, 1u);
  // With 64 places and two in use, the refusal must come from the share per address and not from a
  // full host.
  EXPECT_EQ(rig.transport->Refused().noFreeSlot, 0u);
  EXPECT_NE(rig.server->StatsLine().find("from a crowded address"), std::string::npos);
}

TEST(OverEnet, AClientBoundToALocalAddressIsCountedAsThatAddress) {
  // One connection an address: a client from 127.0.0.1 and one bound to
  // 127.0.0.2 both get in, a second from 127.0.0.2 does not, and one bound
  // to an address this machine does not have fails rather than connecting
  // from another.
  EnetRig rig({}, 64, 1);
  ClientDef quick;
  quick.connectTimeout = 1.5;
  const auto from = [&](const std::string& local) {
    ClientDef def = quick;
    def.connector = EnetClientTransport::Connector(local);
    return def;
  };
  auto& plain = rig.Add("plain");
  auto& bound = rig.Add("bound", from("127.0.0.2"));
  auto& crowded = rig.Add("crowded", from("127.0.0.2"));
  // This address is from a block reserved for documentation, so no test machine should have it and
  // binding to it is expected to fail.
  auto& foreign = rig.Add("foreign", from("192.0.2.1"));
  // These two connect first, one after the other, so that bound surely holds the single place of
  // its address by the time crowded asks for one.
  for (auto* x : {&plain, &bound}) {
    x->client->ConnectToRegion("eu", "1.0");
    ASSERT_TRUE(rig.PumpUntil([&] { return x->client->IsConnectedAndReady(); }));
  }
  for (auto* x : {&crowded, &foreign}) x->client->ConnectToRegion("eu", "1.0");
  ASSERT_TRUE(rig.PumpUntil(
      [&] { return crowded.rec.Has("FailedToConnect") && foreign.rec.Has("FailedToConnect"); }));
  EXPECT_EQ(rig.server->PeerCount(), 2u);
  EXPECT_GE(rig.transport->Refused().crowdedAddress, 1u);
}

TEST(OverEnet, APacketLargerThanTheProtocolEverSendsIsRefusedByTheTransport) {
  EnetRig rig;
  // A bare ENet host stands in for the client, as it can send a packet that does not follow the
  // rooms protocol.
  ENetHost* host = nullptr;
  ASSERT_EQ(enet_initialize(), 0);
  host = enet_host_create(nullptr, 1, 2, 0, 0);
  ASSERT_NE(host, nullptr);
  ENetAddress address{};
  enet_address_set_host(&address, "127.0.0.1");
  address.port = rig.port;
  ENetPeer* peer = enet_host_connect(host, &address, 2, 0);
  ENetEvent ev;
  bool connected = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  bool sent = false;
  // Runs the full three seconds with no early way out. The test is about something that must not
  // arrive, so the fragments need time to get there.
  while (std::chrono::steady_clock::now() < end) {
    rig.Pump();
    while (enet_host_service(host, &ev, 0) > 0) {
      if (ev.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
    }
    if (connected && !sent) {
      // Far past the largest packet of the protocol (one framed message of
      // 65535 bytes of body).
      std::vector<std::uint8_t> big(256 * 1024, 0);
      // 256 * 1024 is 262144 bytes, about four times the largest body. ENet cuts a packet of this
      // size into fragments, which the receiving side would have to reassemble before handing it
      // on.
      enet_peer_send(peer, 0, enet_packet_create(big.data(), big.size(), ENET_PACKET_FLAG_RELIABLE));
      sent = true;
    }
  }
  EXPECT_TRUE(connected);
  // Never put together, never handed to the server.
  EXPECT_EQ(rig.server->Stats().bytesIn, 0u);
  enet_host_destroy(host);
  enet_deinitialize();
}

TEST(OverEnet, ClientsStayConnectedThroughLossAndDelay) {
  // Time-outs and pings a fourth of the usual, so that a few seconds show
  // what would take a minute: a ping waiting behind a lost reliable packet
  // would cut these connections within them.
  ServerDef server;
  server.peerTimeout = 2.0;
  EnetRig rig(server);
  // A fifth of the datagrams are lost and the rest are delayed. The clients are given the relay's
  // port and not the server's, so their traffic passes through it both ways.
  roomstest::LossyRelay relay(rig.port, 0.2, 0.2);
  rig.onPump = [&] { relay.Pump(); };
  ClientDef def;
  def.timeout = 2.0;
  def.pingInterval = 0.2;
  // Longer than the other time-outs because the handshake also crosses the lossy link and may need
  // several resends. The waits of ten seconds below leave room for it.
  def.connectTimeout = 8.0;
  auto& a = rig.Add("a", def, relay.Port());
  auto& b = rig.Add("b", def, relay.Port());
  for (auto* x : {&a, &b}) x->client->ConnectToRegion("eu", "1.0");
  ASSERT_TRUE(rig.PumpUntil(
      [&] { return a.client->IsConnectedAndReady() && b.client->IsConnectedAndReady(); }, 10.0));
  a.client->CreateRoom("lossy", RoomOptions{});
  ASSERT_TRUE(rig.PumpUntil([&] { return a.client->InRoom(); }, 10.0));
  b.client->JoinRoom("lossy");
  ASSERT_TRUE(rig.PumpUntil([&] { return b.client->InRoom(); }, 10.0));

  // Reliable traffic all the while, so that losses hold some of it up.
  int n = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < end) {
    // A change on every tenth turn, each client under its own key, so the two never overwrite one
    // another.
    if (++n % 10 == 0) {
      a.client->SetRoomProperties(PropertyTable{{"a", std::int32_t{n}}});
      b.client->SetRoomProperties(PropertyTable{{"b", std::int32_t{n}}});
    }
    rig.Pump();
  }
  // Shows that the link really was bad. Without losses the checks below would prove little.
  EXPECT_GT(relay.Dropped(), 100u);
  EXPECT_TRUE(a.client->InRoom());
  EXPECT_TRUE(b.client->InRoom());
  EXPECT_FALSE(a.rec.Has("Disconnected"));
  EXPECT_FALSE(b.rec.Has("Disconnected"));
  EXPECT_EQ(rig.server->Stats().timeouts, 0u);
  // And what was sent arrived.
  ASSERT_TRUE(rig.PumpUntil([&] {
    // The defaults differ on purpose: if neither client had the property, 0 would be compared with
    // -1 and the wait would go on.
    return a.client->CurrentRoom()->properties.Get<std::int32_t>("b", 0) ==
           b.client->CurrentRoom()->properties.Get<std::int32_t>("b", -1);
  }));
}

TEST(OverEnet, AHostOnItsOwnThreadSleepsBetweenQuietTurnsYetResendsThroughLossAndAnswersCallsAtOnce) {
  // The host's loop sleeps until traffic, a resend or ping, a timer or a
  // call wakes it. Its clients, once in their room, say little, through a
  // link that loses a third of the datagrams: what the host must resend of
  // its own accord still arrives, and nobody times out.
  RoomHostDef def;
  def.bind = "127.0.0.1";
  def.server.peerTimeout = 2.0;
  auto host = RoomHosts::Start({def});
  ASSERT_TRUE(host);
  // Starts without loss so that connecting and joining are quick. The loss is turned up once both
  // clients are in the room.
  roomstest::LossyRelay relay(host->Port(0), 0.0, 0.02);
  std::vector<std::unique_ptr<RoomClient>> clients;
  roomstest::Recorder recA, recB;
  for (auto* rec : {&recA, &recB}) {
    ClientDef cd;
    cd.userId = cd.nickname = rec == &recA ? "a" : "b";
    cd.regions = {{"eu", fmt::format("127.0.0.1:{}", relay.Port())}};
    cd.connector = EnetClientTransport::Connector();
    cd.timeout = 2.0;
    cd.pingInterval = 0.5;
    cd.connectTimeout = 8.0;
    clients.push_back(std::make_unique<RoomClient>(cd));
    clients.back()->AddListener(rec);
    clients.back()->ConnectToRegion("eu", "1.0");
  }
  RoomClient& a = *clients[0];
  RoomClient& b = *clients[1];
  // Moves just the relay and the clients. The server takes its turns on the host's thread, which
  // is the behaviour under test.
  const auto pumpUntil = [&](const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && !done()) {
      relay.Pump();
      for (auto& c : clients) c->Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  ASSERT_TRUE(pumpUntil([&] { return a.IsConnectedAndReady() && b.IsConnectedAndReady(); }, 10.0));
  a.CreateRoom("quiet", RoomOptions{});
  ASSERT_TRUE(pumpUntil([&] { return a.InRoom(); }, 10.0));
  b.JoinRoom("quiet");
  ASSERT_TRUE(pumpUntil([&] { return b.InRoom(); }, 10.0));

  // A change now and then, and between them the host has nothing to do.
  relay.SetLoss(0.33);
  for (std::int32_t n = 1; n <= 8; ++n) {
    a.SetRoomProperties(PropertyTable{{"n", n}});
    // Eight pauses of 0.3 seconds add up to 2.4, longer than the time-out of 2.0, so a host that
    // slept through its pings or resends would lose its clients here.
    pumpUntil([] { return false; }, 0.3);
  }
  EXPECT_TRUE(pumpUntil([&] { return b.CurrentRoom()->properties.Get<std::int32_t>("n", 0) == 8; }, 10.0));
  EXPECT_GT(relay.Dropped(), 0u);
  EXPECT_FALSE(recA.Has("Disconnected"));
  EXPECT_FALSE(recB.Has("Disconnected"));

  // A sleeping host is woken for a call rather than left to finish its
  // sleep: forty calls take far less than forty of its longest sleeps.
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t timeouts = 0;
  // The callback writes to a local of this test, which is read straight after the loop. This
  // relies on Call returning only once the callback has run on the host.
  for (int i = 0; i < 40; ++i) host->Call(0, [&](RoomServer& s) { timeouts = s.Stats().timeouts; });
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(timeouts, 0u);
  host->Stop();
}

TEST(OverEnet, RegionProbesAndALeavingClientSayGoodbyeRatherThanTimeOut) {
  EnetRig eu;
  EnetRig us;
  ClientDef def;
  def.userId = "prober";
  def.regions = {{"eu", fmt::format("127.0.0.1:{}", eu.port)}, {"us", fmt::format("127.0.0.1:{}", us.port)}};
  def.connector = EnetClientTransport::Connector();
  RoomClient client(def);
  // A rig's own Pump would move one server and the clients added to it. This client belongs to
  // neither rig, and both servers must answer its probes.
  auto pumpUntil = [&](const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end && !done()) {
      eu.server->Update();
      us.server->Update();
      client.Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  // Both regions are pinged, then the client connects to one of them.
  ASSERT_TRUE(client.ConnectToBestRegion("1.0"));
  ASSERT_TRUE(pumpUntil([&] { return client.IsConnectedAndReady(); }));
  // Either region may win on loopback, so the sum is checked. One remaining peer means that the
  // probe connections are gone and just the chosen one is left.
  ASSERT_TRUE(pumpUntil([&] { return eu.server->PeerCount() + us.server->PeerCount() == 1; }));
  client.Disconnect();
  ASSERT_TRUE(pumpUntil([&] { return eu.server->PeerCount() + us.server->PeerCount() == 0; }));
  // The peer counts would also fall to zero if the servers gave up on silent peers. Zero time-outs
  // show that the connections were closed by a goodbye.
  EXPECT_EQ(eu.server->Stats().timeouts, 0u);
  EXPECT_EQ(us.server->Stats().timeouts, 0u);
}
