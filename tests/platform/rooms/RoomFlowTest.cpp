// Matchmaking, rooms, master hand-over, properties and check-and-set, over
// the in-process transport.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "RoomsHarness.hpp"
#include "rooms/ErrorCode.hpp"

using namespace rooms;
using roomstest::Harness;
using roomstest::TestClient;

namespace {

// Creating and searching have to name the same lobby, so the helpers and tests share this one.
const LobbyRef kLobby{"mainSqlLobby", LobbyType::Sql};

// Stores mode and difficulty as C0 and C1, the names used by the filters in these tests, and lists
// both as lobby properties. GameRoom(1, 3, ...) fits "(C0 = 1) AND ((C1 = 3) OR (C1 = -1))".
RoomOptions GameRoom(int mode, int difficulty, bool open) {
  RoomOptions o;
  o.maxPlayers = 8;
  o.isOpen = open;
  o.isVisible = true;
  o.customProperties.Set("C0", std::int32_t{mode}).Set("C1", std::int32_t{difficulty});
  o.lobbyProperties = {"C0", "C1"};
  return o;
}

// The game's road into a room: a random join by filter, and a new room
// (with an open flag) when nothing matches.
void JoinOrCreate(Harness& h, TestClient& c, const std::string& filter, int mode, int difficulty,
                  bool open = true) {
  JoinRandomDef def;
  def.lobby = kLobby;
  def.sqlFilter = filter;
  def.matchmaking = Matchmaking::Serial;
  // Only log entries from here on count. A client that searched before still has its old entry in
  // the log, which would end the wait at once.
  const std::size_t before = c.rec.log.size();
  // A failed ASSERT leaves only this helper, not the test that called it, and compiles only
  // because the helper returns void.
  ASSERT_TRUE(c->JoinRandomRoom(def));
  ASSERT_TRUE(h.StepUntil([&] {
    for (std::size_t i = before; i < c.rec.log.size(); ++i)
      if (c.rec.log[i] == "JoinedRoom" || c.rec.log[i] == "RandomJoinFailed") return true;
    return false;
  }));
  if (c->InRoom()) return;
  ASSERT_TRUE(c->CreateRoom("", GameRoom(mode, difficulty, open), kLobby));
  ASSERT_TRUE(h.StepUntil([&] { return c->InRoom(); }));
}

}  // namespace

// Follows one room from a failed search through its creation, closed, to its opening, with the
// second client's search pending all the while.
TEST(RoomFlow, TwoClientsMeetByFilterAndACreatedRoomStaysClosedUntilOpened) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  ASSERT_TRUE(h.Connect(a));
  ASSERT_TRUE(h.Connect(b));
  const std::string filter = "(C0 = 1) AND ((C1 = 3) OR (C1 = -1))";

  JoinOrCreate(h, a, filter, 1, 3, /*open=*/false);
  EXPECT_TRUE(a.rec.Has("RandomJoinFailed"));
  EXPECT_EQ(a.rec.failures.front(), ErrorCode::kNoMatchFound);
  EXPECT_TRUE(a.rec.Has("CreatedRoom"));
  const std::string name = a->CurrentRoom()->name;
  EXPECT_FALSE(name.empty());  // the server named it
  EXPECT_FALSE(a->CurrentRoom()->isOpen);
  EXPECT_TRUE(a->IsMasterClient());

  // Visible, closed and just made: b's random join waits for it to open
  // rather than send b off to make a room of its own.
  JoinRandomDef def{kLobby, filter, 0, Matchmaking::Serial};
  b->JoinRandomRoom(def);
  // After a second there is neither a room nor a refusal for b, so the server is holding the
  // request.
  h.StepSeconds(1);
  EXPECT_FALSE(b->InRoom());
  EXPECT_FALSE(b.rec.Has("RandomJoinFailed"));
  a->SetRoomOpen(true);
  ASSERT_TRUE(h.StepUntil([&] { return b->InRoom(); }));
  EXPECT_EQ(b->CurrentRoom()->name, name);
  // Actor numbers follow the order of joining: the creator is 1 and b is 2.
  EXPECT_EQ(b->LocalActor(), 2);
  EXPECT_EQ(b->CurrentRoom()->masterActor, 1);
  // b being in the room does not mean that a has heard of it yet, so a few more frames run before
  // a's side is checked.
  h.Step(5);
  ASSERT_EQ(a->CurrentRoom()->PlayerCount(), 2);
  EXPECT_EQ(a.rec.entered, std::vector<int>{2});
  EXPECT_EQ(a->FindPlayer(2)->nickname, "b");
  EXPECT_EQ(b->FindPlayer(1)->userId, "a");
  EXPECT_EQ(b->CurrentRoom()->properties.Get<std::int32_t>("C1", 0), 3);
}

// Each case gets its own server and differs in whether the room fits, opens, was open before, or
// whether the server waits at all. Both the outcome and the time until the answer are checked,
// because a refusal that comes too late is wrong as well.
TEST(RoomFlow, ARandomJoinWaitsAWhileOnlyForARoomOnItsWay) {
  const std::string coop = "(C0 = 1)";
  const struct {
    const char* what;
    std::string filter;
    bool opens;            // the room is opened after 2 s
    bool lockedBefore;     // the room was opened and closed again before the join
    double wait;           // the server's joinRandomWait
    double answeredAfter;  // seconds until the answer, about
    bool joins;
  } cases[] = {
      {"a room being opened that opens", coop, true, false, 6, 2, true},
      {"a room being opened that never opens", coop, false, false, 6, 6, false},
      {"a room that does not fit", "(C0 = 2)", true, false, 6, 0, false},
      {"a room locked after it was open", coop, true, true, 6, 0, false},
      {"a server that never waits", coop, true, false, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ServerDef server;
    server.joinRandomWait = c.wait;
    Harness h({"eu"}, 7, server);
    TestClient& a = h.AddClient("a");
    TestClient& b = h.AddClient("b");
    ASSERT_TRUE(h.Connect(a));
    ASSERT_TRUE(h.Connect(b));
    a->CreateRoom("", GameRoom(1, 3, false), kLobby);
    ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
    if (c.lockedBefore) {
      // By the time b asks, this room is closed and visible just like one that has not opened yet.
      // Only its past differs, and that has to be enough for an immediate refusal. The frames in
      // between let each change take effect before the next.
      a->SetRoomOpen(true);
      h.Step(10);
      a->SetRoomOpen(false);
      h.Step(10);
    }
    b->JoinRandomRoom(JoinRandomDef{kLobby, c.filter, 0, Matchmaking::Serial});
    double waited = 0;
    const auto answered = [&] { return b->InRoom() || b.rec.Has("RandomJoinFailed"); };
    // The cap of 10 s lies above the longest expected wait of 6 s, so a request without an answer
    // fails the checks below instead of hanging the test.
    while (!answered() && waited < 10) {
      // Asks again each frame until a's own copy of the room shows it open. Cases answered at once
      // leave the loop before the 2 s are up, so their room never opens.
      if (c.opens && waited >= 2 && !a->CurrentRoom()->isOpen) a->SetRoomOpen(true);
      h.Step();
      waited += Harness::kDt;
    }
    EXPECT_EQ(b->InRoom(), c.joins);
    EXPECT_NEAR(waited, c.answeredAfter, 0.5);
  }
}

TEST(RoomFlow, PlayersWhoLookTogetherWithNoRoomYetMeetInTheFirstOnesRoom) {
  Harness h;
  std::vector<TestClient*> cs;
  for (int i = 0; i < 4; ++i) cs.push_back(&h.AddClient(fmt::format("p{}", i)));
  for (auto* c : cs) ASSERT_TRUE(h.Connect(*c));
  // All in one frame: the first the server hears is told there is no room
  // and makes one; the others, asking while it does, wait for that room
  // instead of each making their own.
  for (auto* c : cs) c->client->JoinRandomRoom(JoinRandomDef{kLobby, "(C0 = 1)", 0, Matchmaking::Serial});
  const auto told = [&] {
    // Counts clients that were refused at least once, not the refusals themselves.
    return std::count_if(cs.begin(), cs.end(), [](TestClient* c) { return c->rec.Has("RandomJoinFailed"); });
  };
  ASSERT_TRUE(h.StepUntil([&] { return told() > 0; }));
  // Leaves time for further refusals to arrive; checking right after the first would prove nothing
  // about the other three.
  h.Step(5);
  ASSERT_EQ(told(), 1);
  TestClient& maker =
      **std::find_if(cs.begin(), cs.end(), [](TestClient* c) { return c->rec.Has("RandomJoinFailed"); });
  maker->CreateRoom("", GameRoom(1, 3, false), kLobby);
  ASSERT_TRUE(h.StepUntil([&] { return maker->InRoom(); }));
  // The room stays closed for a while, so the others have to be kept waiting past its creation and
  // until it opens.
  h.StepSeconds(1.5);
  maker->SetRoomOpen(true);
  ASSERT_TRUE(h.StepUntil(
      [&] { return std::all_of(cs.begin(), cs.end(), [](TestClient* c) { return c->client->InRoom(); }); }));
  for (auto* c : cs) EXPECT_EQ(c->client->CurrentRoom()->name, maker->CurrentRoom()->name);
  // Still one: none of those waiting was turned away in the meantime.
  EXPECT_EQ(told(), 1);
  EXPECT_EQ(h.Server().RoomCount(), 1u);
  // Four asked and one was refused straight away, which leaves three that waited.
  EXPECT_EQ(h.Server().Stats().joinsWaited, 3u);
}

// Twelve clients compete for eight waiting places in a lobby without rooms, while four players in
// another lobby need places of their own. If the players found none, they would be refused and
// each make a room, and the final count of one room would not hold.
TEST(RoomFlow, WaitersOfOneLobbyCannotTakeTheWaitingPlacesOfAnother) {
  ServerDef server;
  server.maxWaitingJoins = 8;
  Harness h({"eu"}, 7, server);
  // More than the places, asking again and again in a lobby of their own
  // where nobody ever makes a room.
  std::vector<TestClient*> spam;
  for (int i = 0; i < 12; ++i) spam.push_back(&h.AddClient(fmt::format("s{}", i)));
  std::vector<TestClient*> players;
  for (int i = 0; i < 4; ++i) players.push_back(&h.AddClient(fmt::format("p{}", i)));
  for (auto* c : spam) ASSERT_TRUE(h.Connect(*c));
  for (auto* c : players) ASSERT_TRUE(h.Connect(*c));
  const JoinRandomDef spamJoin{LobbyRef{"spam", LobbyType::Sql}, "", 0, Matchmaking::FillRoom};
  // The number of refusals each client had when last looked at. A new request goes out only when
  // that number has changed, so a client asks again only after an answer.
  std::vector<std::size_t> spamTold(spam.size(), 0);
  const auto askAgain = [&] {
    for (std::size_t i = 0; i < spam.size(); ++i) {
      const std::size_t told = static_cast<std::size_t>(spam[i]->rec.Count("RandomJoinFailed"));
      if (told == spamTold[i]) continue;
      spamTold[i] = told;
      (*spam[i])->JoinRandomRoom(spamJoin);
    }
  };
  for (auto* c : spam) (*c)->JoinRandomRoom(spamJoin);
  // The crowd gets a head start, so that it holds whatever places it can before the first player
  // asks.
  for (int f = 0; f < 60; ++f) {
    askAgain();
    h.Step();
  }
  // Four players look a second apart; the first makes the room, which takes
  // 2.5 s to open, and the others wait for it.
  const JoinRandomDef join{kLobby, "(C0 = 1)", 0, Matchmaking::Serial};
  TestClient* maker = nullptr;
  double openAt = -1;
  std::vector<bool> made(players.size(), false);
  for (int f = 0; f < 60 * 12; ++f) {
    const double t = f * Harness::kDt;
    // Players 0 to 3 ask at frames 0, 60, 120 and 180.
    if (f % 60 == 0 && f / 60 < 4) (*players[static_cast<std::size_t>(f / 60)])->JoinRandomRoom(join);
    for (std::size_t i = 0; i < players.size(); ++i) {
      // The refusal stays in the log, so without the flag a player would ask for a new room on
      // every later frame.
      if (made[i] || !players[i]->rec.Has("RandomJoinFailed")) continue;
      made[i] = true;  // told there is none: makes one, as the game does
      (*players[i])->CreateRoom("", GameRoom(1, 3, false), kLobby);
      // Only the first refused player becomes the maker. Should another be refused, it makes a
      // room too, and the checks at the end catch it.
      if (!maker) {
        maker = players[i];
        openAt = t + 2.5;
      }
    }
    // Opening waits for the time to come and for the maker to be in its room; setting openAt to -1
    // makes it happen once.
    if (maker && openAt >= 0 && t >= openAt && (*maker)->InRoom()) {
      (*maker)->SetRoomOpen(true);
      openAt = -1;
    }
    askAgain();
    h.Step();
  }
  // An ASSERT, since the loop below dereferences maker.
  ASSERT_NE(maker, nullptr);
  for (auto* c : players) {
    ASSERT_TRUE(c->client->InRoom());
    EXPECT_EQ(c->client->CurrentRoom()->name, (*maker)->CurrentRoom()->name);
  }
  EXPECT_EQ(h.Server().RoomCount(), 1u);
}

TEST(RoomFlow, EightClientsFillOneRoomAndAnUnmatchedFilterMakesAnother) {
  Harness h;
  std::vector<TestClient*> cs;
  for (int i = 0; i < 9; ++i) cs.push_back(&h.AddClient(fmt::format("p{}", i)));
  for (auto* c : cs) ASSERT_TRUE(h.Connect(*c));
  // One after another: each call returns with its client in a room, so the first makes the room,
  // the next seven find it, and actor numbers match the order in the list.
  for (int i = 0; i < 8; ++i) JoinOrCreate(h, *cs[i], "(C0 = 2) AND ((C1 = 5) OR (C1 = -1))", 2, 5);
  const std::string name = cs[0]->client->CurrentRoom()->name;
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(cs[i]->client->InRoom());
    EXPECT_EQ(cs[i]->client->CurrentRoom()->name, name);
    EXPECT_EQ(cs[i]->client->LocalActor(), i + 1);
  }
  h.Step(5);
  EXPECT_EQ(cs[0]->client->CurrentRoom()->PlayerCount(), 8);
  // The room is full; a ninth with the same filter gets a room of its own,
  // and so does a filter over another mode.
  JoinOrCreate(h, *cs[8], "(C0 = 2) AND ((C1 = 5) OR (C1 = -1))", 2, 5);
  EXPECT_NE(cs[8]->client->CurrentRoom()->name, name);
  EXPECT_EQ(h.Server().RoomCount(), 2u);
}

// c is refused three times for three different reasons and stays outside throughout, so each
// request starts from the same state.
TEST(RoomFlow, JoinByNameReportsFullAndMissingRoomsWithTheirCodes) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  TestClient& c = h.AddClient("c");
  for (auto* x : {&a, &b, &c}) ASSERT_TRUE(h.Connect(*x));
  RoomOptions o;
  o.maxPlayers = 2;
  a->CreateRoom("duo", o);
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  b->JoinRoom("duo");
  ASSERT_TRUE(h.StepUntil([&] { return b->InRoom(); }));
  c->JoinRoom("duo");
  ASSERT_TRUE(h.StepUntil([&] { return c.rec.Has("JoinRoomFailed"); }));
  EXPECT_EQ(c.rec.failures.back(), ErrorCode::kRoomFull);
  c->JoinRoom("nowhere");
  // Waits for a second entry, because Has() is already true from the first refusal.
  ASSERT_TRUE(h.StepUntil([&] { return c.rec.Count("JoinRoomFailed") == 2; }));
  EXPECT_EQ(c.rec.failures.back(), ErrorCode::kRoomNotFound);
  c->CreateRoom("duo", o);
  ASSERT_TRUE(h.StepUntil([&] { return c.rec.Has("CreateRoomFailed"); }));
  EXPECT_EQ(c.rec.failures.back(), ErrorCode::kRoomNameTaken);
}

TEST(RoomFlow, ClientsOfDifferentVersionsNeverMeet) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  ASSERT_TRUE(h.Connect(a, "1.0"));
  ASSERT_TRUE(h.Connect(b, "2.0"));
  a->CreateRoom("same-name", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  b->JoinRoom("same-name");
  ASSERT_TRUE(h.StepUntil([&] { return b.rec.Has("JoinRoomFailed"); }));
  // The room exists, but b is told the same as for a name nobody uses, not that versions differ.
  EXPECT_EQ(b.rec.failures.back(), ErrorCode::kRoomNotFound);
  // No lobby and no filter, just as the room was made without either, so only the version stands
  // between them.
  JoinRandomDef def;
  b->JoinRandomRoom(def);
  ASSERT_TRUE(h.StepUntil([&] { return b.rec.Has("RandomJoinFailed"); }));
}

// Each client joins only after the one before it is in, which fixes a as 1, b as 2 and c as 3; the
// lowest one left is therefore b.
TEST(RoomFlow, MasterIsHandedToTheLowestActorWhenItLeaves) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  TestClient& c = h.AddClient("c");
  for (auto* x : {&a, &b, &c}) ASSERT_TRUE(h.Connect(*x));
  a->CreateRoom("r", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  for (auto* x : {&b, &c}) {
    (*x)->JoinRoom("r");
    ASSERT_TRUE(h.StepUntil([&] { return (*x)->InRoom(); }));
  }
  ASSERT_TRUE(a->IsMasterClient());
  a->LeaveRoom();
  ASSERT_TRUE(h.StepUntil([&] { return !a->InRoom() && b->IsMasterClient(); }));
  // The wait above looks only at a and b, so c gets a few frames to hear the news too.
  h.Step(3);
  EXPECT_TRUE(a.rec.Has("LeftRoom"));
  // Comparing the whole list also shows that the change was announced once and not repeated.
  EXPECT_EQ(b.rec.masters, std::vector<int>{2});
  EXPECT_EQ(c.rec.masters, std::vector<int>{2});
  EXPECT_EQ(c.rec.left, std::vector<int>{1});
  EXPECT_FALSE(c->IsMasterClient());
  EXPECT_EQ(c->MasterClient()->actorNumber, 2);
}

// Three clients in one room: a is actor 1 and master, b is 2, c is 3. Members are initialised in
// the order they are declared, so the harness has to come before the references it hands out.
struct PropsRoom {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  TestClient& c = h.AddClient("c");
  // EXPECT instead of ASSERT, because an ASSERT returns from its function and can't be used in a
  // constructor.
  PropsRoom() {
    for (auto* x : {&a, &b, &c}) EXPECT_TRUE(h.Connect(*x));
    a->CreateRoom("r", RoomOptions{});
    EXPECT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
    for (auto* x : {&b, &c}) {
      (*x)->JoinRoom("r");
      EXPECT_TRUE(h.StepUntil([&] { return (*x)->InRoom(); }));
    }
    h.Step(3);
  }
};

TEST(RoomProperties, ExactlyOneOfTwoCompetingCheckAndSetWritersWins) {
  PropsRoom r;
  // The master's one-request table set-up of hundreds of keys.
  PropertyTable init;
  // 101 to 999 inclusive makes the 899 keys waited for below.
  for (int id = 101; id <= 999; ++id) init.Set(fmt::format("v{}", id), std::int16_t{-1});
  r.a->SetRoomProperties(init);
  ASSERT_TRUE(r.h.StepUntil([&] { return r.c->CurrentRoom()->properties.Size() == 899u; }));

  // b and c both believe v101 is free and claim it in the same frame.
  const PropertyTable expected{{"v101", std::int16_t{-1}}};
  // Both requests leave before another frame runs, so neither client can know of the other's claim
  // and only the server can decide between them.
  r.b->SetRoomProperties(PropertyTable{{"v101", std::int16_t{2}}}, &expected);
  r.c->SetRoomProperties(PropertyTable{{"v101", std::int16_t{3}}}, &expected);
  r.h.Step(20);
  // Whoever was not rejected has won. Two accepted writes would give 2 and two rejected ones 0, so
  // either mistake fails the check.
  const int winners =
      (r.b.rec.Has("PropertiesRejected") ? 0 : 1) + (r.c.rec.Has("PropertiesRejected") ? 0 : 1);
  EXPECT_EQ(winners, 1);
  const std::int16_t v = r.a->CurrentRoom()->properties.Get<std::int16_t>("v101", 0);
  EXPECT_TRUE(v == 2 || v == 3);
  for (auto* x : {&r.a, &r.b, &r.c}) {
    EXPECT_EQ((*x)->CurrentRoom()->properties.Get<std::int16_t>("v101", 0), v);
    // The change reached everyone once, the loser included; the set-up too.
    EXPECT_EQ(x->rec.roomChanges.size(), 2u);
  }
  // A check against a key that does not exist never succeeds.
  const PropertyTable missing{{"nokey", std::int32_t{1}}};
  r.b->SetRoomProperties(PropertyTable{{"nokey", std::int32_t{2}}}, &missing);
  r.h.Step(10);
  EXPECT_FALSE(r.a->CurrentRoom()->properties.Contains("nokey"));
  // An expected null asks for the key to be absent: the first claim wins.
  const int rejectedBefore = r.b.rec.Count("PropertiesRejected") + r.c.rec.Count("PropertiesRejected");
  const PropertyTable absent{{"fresh", rooms::Value()}};
  r.b->SetRoomProperties(PropertyTable{{"fresh", std::int32_t{2}}}, &absent);
  r.c->SetRoomProperties(PropertyTable{{"fresh", std::int32_t{3}}}, &absent);
  r.h.Step(20);
  // Neither client writes the default 0, so getting it means that no claim went through.
  const std::int32_t fresh = r.a->CurrentRoom()->properties.Get<std::int32_t>("fresh", 0);
  EXPECT_TRUE(fresh == 2 || fresh == 3) << fresh;
  EXPECT_EQ(r.b.rec.Count("PropertiesRejected") + r.c.rec.Count("PropertiesRejected"), rejectedBefore + 1);
  for (auto* x : {&r.a, &r.b, &r.c})
    EXPECT_EQ((*x)->CurrentRoom()->properties.Get<std::int32_t>("fresh", 0), fresh);
}

// Two clients write the same key in the same frames. Which one comes first is left open; what must
// hold is that all three clients record the same sequence.
TEST(RoomProperties, ChangesReachEveryoneInTheOrderTheServerAppliedThem) {
  PropsRoom r;
  for (int i = 0; i < 5; ++i) {
    // a writes even numbers and b odd ones, so the ten values 0 to 9 all differ and any swap or
    // loss shows in the sequence.
    r.a->SetRoomProperties(PropertyTable{{"k", std::int32_t{i * 2}}});
    r.b->SetRoomProperties(PropertyTable{{"k", std::int32_t{i * 2 + 1}}});
    r.h.Step();
  }
  r.h.Step(20);
  auto seq = [](const roomstest::Recorder& rec) {
    std::vector<int> s;
    for (const auto& t : rec.roomChanges) s.push_back(t.Get<std::int32_t>("k", -1));
    return s;
  };
  ASSERT_EQ(seq(r.a.rec).size(), 10u);
  EXPECT_EQ(seq(r.a.rec), seq(r.b.rec));
  EXPECT_EQ(seq(r.a.rec), seq(r.c.rec));
  // A value of each kind the game stores comes back as that exact kind.
  PropertyTable kinds;
  kinds.Set("i", std::int32_t{7}).Set("s", std::int16_t{-3}).Set("b", std::uint8_t{250});
  kinds.Set("d", 12.5).Set("t", true).Set("str", "red").Set("v", glm::vec3(1, 2, 3)).Set("by", Bytes{1, 2});
  r.c->SetRoomProperties(kinds);
  r.h.Step(20);
  const PropertyTable& p = r.a->CurrentRoom()->properties;
  EXPECT_EQ(p.Get<std::int32_t>("i", 0), 7);
  EXPECT_EQ(p.Get<std::int16_t>("s", 0), -3);
  EXPECT_EQ(p.Get<std::uint8_t>("b", 0), 250);
  EXPECT_EQ(p.Get<std::int32_t>("b", -1), -1);  // a byte never reads as an int
  EXPECT_EQ(p.Get<double>("d", 0), 12.5);
  EXPECT_EQ(p.Get<std::string>("str", ""), "red");
  EXPECT_EQ(p.Get<glm::vec3>("v", glm::vec3(0)), glm::vec3(1, 2, 3));
  EXPECT_EQ(p.Get<Bytes>("by", {}), (Bytes{1, 2}));
  // A null value removes a key.
  r.c->SetRoomProperties(PropertyTable{{"i", Value()}});
  r.h.Step(20);
  EXPECT_FALSE(r.b->CurrentRoom()->properties.Contains("i"));
}

// b, who is not the master, tries to write for actor 3 and is refused. Then the master does the
// same and b writes for itself, and both go through.
TEST(RoomProperties, OnlyTheMasterSetsAnotherPlayersProperties) {
  PropsRoom r;
  r.b->SetPlayerProperties(3, PropertyTable{{"T", std::uint8_t{2}}});
  r.h.Step(20);
  EXPECT_TRUE(r.b.rec.Has("PropertiesRejected"));
  EXPECT_EQ(r.b.rec.failures.back(), ErrorCode::kInvalidOperation);
  EXPECT_FALSE(r.c->LocalPlayer()->properties.Contains("T"));
  EXPECT_EQ(r.h.Server().Stats().refused, 1u);

  r.a->SetPlayerProperties(3, PropertyTable{{"T", std::uint8_t{2}}});
  r.b->SetPlayerProperties(2, PropertyTable{{"S", std::int32_t{40}}});
  r.h.Step(20);
  EXPECT_EQ(r.c->LocalPlayer()->properties.Get<std::uint8_t>("T", 0), 2);
  EXPECT_EQ(r.a->FindPlayer(2)->properties.Get<std::int32_t>("S", 0), 40);
  // Every client, the writer included, was told about both, with the player.
  for (auto* x : {&r.a, &r.b, &r.c}) {
    ASSERT_EQ(x->rec.playerChanges.size(), 2u);
    // The change names the player whose properties changed, 3, not the master who wrote them.
    EXPECT_EQ(x->rec.playerChanges[0].first, 3);
    EXPECT_TRUE(x->rec.playerChanges[0].second.Contains("T"));
  }
}

TEST(RoomProperties, APlayersPropertiesGoWithItsJoinAndAreClearedOnRequest) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  for (auto* x : {&a, &b}) ASSERT_TRUE(h.Connect(*x));
  // Outside a room there is no actor number yet, so 0 stands for the local player. The value is
  // kept locally at once, as the next line reads it before any frame has run.
  b->SetPlayerProperties(0, PropertyTable{{"E", std::int32_t{5}}});
  EXPECT_EQ(b->LocalPlayer()->properties.Get<std::int32_t>("E", 0), 5);
  a->CreateRoom("r", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  b->JoinRoom("r");
  // Waits on a's side, because it is a's copy of the player that gets read.
  ASSERT_TRUE(h.StepUntil([&] { return a->FindPlayer(2) != nullptr; }));
  EXPECT_EQ(a->FindPlayer(2)->properties.Get<std::int32_t>("E", 0), 5);
  b->ClearLocalPlayerProperties();
  h.Step(20);
  EXPECT_FALSE(a->FindPlayer(2)->properties.Contains("E"));
}

// Two rooms with one player each take four more, giving three in each. Filling up one room first
// would give five and one.
TEST(RoomFlow, SerialMatchmakingSpreadsPlayersOverMatchingRooms) {
  Harness h;
  std::vector<TestClient*> cs;
  for (int i = 0; i < 6; ++i) cs.push_back(&h.AddClient(fmt::format("s{}", i)));
  for (auto* c : cs) ASSERT_TRUE(h.Connect(*c));
  for (int i = 0; i < 2; ++i) {
    (*cs[i])->CreateRoom(fmt::format("room{}", i), GameRoom(1, 3, true), kLobby);
    ASSERT_TRUE(h.StepUntil([&] { return (*cs[i])->InRoom(); }));
  }
  for (int i = 2; i < 6; ++i) {
    JoinRandomDef def{kLobby, "C0 = 1", 0, Matchmaking::Serial};
    (*cs[i])->JoinRandomRoom(def);
    // Each player has to be in before the next one asks, so that the server chooses with
    // up-to-date player counts.
    ASSERT_TRUE(h.StepUntil([&] { return (*cs[i])->InRoom(); }));
  }
  h.Step(5);
  EXPECT_EQ((*cs[0])->CurrentRoom()->PlayerCount(), 3);
  EXPECT_EQ((*cs[1])->CurrentRoom()->PlayerCount(), 3);
}

// Offers 30 * 15000 = 450000 bytes under different keys, one write at a time, and checks that the
// room stops growing at the server's own limit.
TEST(RoomProperties, ARoomsPropertiesCannotGrowWithoutBound) {
  PropsRoom r;
  const std::string big(15000, 'x');
  for (int i = 0; i < 30; ++i) {
    r.b->SetRoomProperties(PropertyTable{{fmt::format("blob{}", i), Value(big)}});
    r.h.Step(2);
  }
  r.h.Step(10);
  EXPECT_TRUE(r.b.rec.Has("PropertiesRejected"));
  const std::size_t kept = r.a->CurrentRoom()->properties.Size();
  // Counts the values alone and rounds down. Keys and encoding take space as well, which may cost
  // one more value, so either fit or fit - 1 may have been kept.
  const std::size_t fit = r.h.Server().Def().maxRoomPropertyBytes / big.size();
  EXPECT_GE(kept + 1, fit);
  EXPECT_LE(kept, fit);
  // Replacing a value does not count it twice.
  r.b->SetRoomProperties(PropertyTable{{"blob0", Value(big)}});
  // Read before another frame runs, so the server's answer to the repeated write can't be in the
  // count yet.
  const std::size_t rejected = r.b.rec.Count("PropertiesRejected");
  r.h.Step(10);
  EXPECT_EQ(r.b.rec.Count("PropertiesRejected"), static_cast<int>(rejected));
}

TEST(RoomFlow, AWriteThatWouldMakeTheRoomStateTooLargeToSendIsRefused) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  for (auto* x : {&a, &b}) ASSERT_TRUE(h.Connect(*x));
  a->CreateRoom("big", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  // Each update fits a message; together they would be more than the
  // room's limit: the fourth is refused.
  for (int i = 0; i < 4; ++i)
    a->SetRoomProperties(PropertyTable{{fmt::format("blob{}", i), Bytes(19000, std::uint8_t{7})}});
  // The writes are handled in order, so once the fourth is refused the first three have been dealt
  // with: 3 * 19000 = 57000 bytes are in, and a fourth would make 76000.
  ASSERT_TRUE(h.StepUntil([&] { return a.rec.Has("PropertiesRejected"); }));
  h.Step(5);
  EXPECT_EQ(a.rec.roomChanges.size(), 3u);
  // A player's properties within their own limit, but past what the
  // message of the room's state can carry.
  a->SetPlayerProperties(a->LocalActor(), PropertyTable{{"p", Bytes(9000, std::uint8_t{1})}});
  h.Step(5);
  // Another 9000 bytes on top of the 57000 would make 66000, so the player's write counts against
  // the same message as the room's properties.
  EXPECT_EQ(a.rec.Count("PropertiesRejected"), 2);
  EXPECT_EQ(h.Server().Stats().limitsRefused, 2u);

  // So whoever comes can still join.
  b->JoinRoom("big");
  ASSERT_TRUE(h.StepUntil([&] { return b->InRoom(); }));
  EXPECT_EQ(b->CurrentRoom()->properties.Size(), 3u);
}

// The name goes two ways: as a change to b, who is already there, and as part of the room's state
// to c, who comes later.
TEST(RoomFlow, ANicknameChangedInTheRoomReachesTheOthersAndLaterJoiners) {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  TestClient& c = h.AddClient("c");
  for (auto* x : {&a, &b, &c}) ASSERT_TRUE(h.Connect(*x));
  a->CreateRoom("names", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
  b->JoinRoom("names");
  ASSERT_TRUE(h.StepUntil([&] { return b->InRoom(); }));

  EXPECT_FALSE(a->SetNickname(std::string(100, 'x'))) << "longer than a name may be";
  ASSERT_TRUE(a->SetNickname("Fox"));
  // The local copy changes at once, with no frame in between; b has to wait for the server.
  EXPECT_EQ(a->LocalPlayer()->nickname, "Fox");
  ASSERT_TRUE(h.StepUntil([&] { return b->FindPlayer(a->LocalActor())->nickname == "Fox"; }));
  c->JoinRoom("names");
  ASSERT_TRUE(h.StepUntil([&] { return c->InRoom(); }));
  EXPECT_EQ(c->FindPlayer(a->LocalActor())->nickname, "Fox");
}
