// Remote calls, raised events, views and their serialisation, ownership and
// interest groups, over the in-process transport.
#include <gtest/gtest.h>

#include "RoomsHarness.hpp"

using namespace rooms;
using roomstest::Harness;
using roomstest::TestClient;

namespace {

// An observed component that sends a counter and records what it reads.
struct Counter : Serializable {
  // Starts at 0 and is only ever set to positive numbers here, so a -1 in seen is never a value
  // that was sent.
  std::int32_t value = 0;
  std::vector<std::int32_t> seen;
  // One method serves both directions: on the owner's client it writes the value, elsewhere it
  // appends what came in. The history is kept, not just the latest value, so the tests can check
  // order and gaps.
  void OnSerializeView(Stream& s, const MessageInfo&) override {
    if (s.IsWriting()) {
      s.Write(std::int32_t{value});
    } else {
      seen.push_back(s.Read<std::int32_t>(-1));
    }
  }
};

// A room with three members whose actor numbers the tests write out as literals: a creates it and
// is 1 and the master, b is 2, c is 3. Members are initialised in order of declaration, so h must
// stay above the clients and the clients above all.
struct Room3 {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  TestClient& c = h.AddClient("c");
  std::vector<TestClient*> all{&a, &b, &c};
  // The faults are set before anyone connects, so connecting and joining also run over the faulty
  // link.
  explicit Room3(FaultDef faults = {}) {
    h.Net().SetFaults(faults);
    for (auto* x : all) EXPECT_TRUE(h.Connect(*x));
    a->CreateRoom("r", RoomOptions{});
    EXPECT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
    // Each join is waited for before the next starts. Joining both at once would leave it open
    // which of them becomes actor 2.
    for (auto* x : {&b, &c}) {
      (*x)->JoinRoom("r");
      EXPECT_TRUE(h.StepUntil([&] { return (*x)->InRoom(); }));
    }
    h.Step(5);
  }
};

// The same view on every client: id from a's range, owned by a.
struct SharedView {
  // Clients keep hold of the registered views, so each view lives on the heap and stays put while
  // this vector grows. Declared after the Room3 in each test, the views are also destroyed before
  // the clients.
  std::vector<std::unique_ptr<NetworkView>> views;
  std::vector<std::vector<std::string>> calls;
  // The outer vector gets its full size at once because each handler below keeps a pointer to its
  // own element; growing it later would leave those pointers dangling.
  SharedView(Room3& r, int id, int owner) : calls(r.all.size()) {
    for (std::size_t i = 0; i < r.all.size(); ++i) {
      auto v = std::make_unique<NetworkView>();
      v->SetViewId(id);
      r.all[i]->client->RegisterView(*v);
      v->SetOwner(owner);
      auto* log = &calls[i];
      v->AddRpc("Say", [log](const Value::Array& args, const MessageInfo& info) {
        // Logs sender and text together, as in "2:others", so one comparison checks who called,
        // with what and in which order.
        log->push_back(std::to_string(info.sender) + ":" + args.at(0).Get<std::string>("?"));
      });
      views.push_back(std::move(v));
    }
  }
};

// View 1001, owned by a, on every client, each observed by a Counter.
struct CountedView {
  std::vector<std::unique_ptr<NetworkView>> views;
  std::vector<Counter> counters;
  // Sized once and never grown, since the views observe these counters by address.
  CountedView(Room3& r, ViewSynchronization sync) : counters(r.all.size()) {
    for (std::size_t i = 0; i < r.all.size(); ++i) {
      auto v = std::make_unique<NetworkView>();
      v->SetViewId(1001);
      r.all[i]->client->RegisterView(*v);
      v->SetOwner(1);
      v->SetSynchronization(sync);
      v->AddObserved(&counters[i]);
      views.push_back(std::move(v));
    }
  }
};

}  // namespace

// Calls and events are logged apart, so this checks the order within each kind, not between the
// two.
TEST(Messages, RemoteCallsAndEventsArriveInTheSameOrderOnEveryClient) {
  Room3 r;
  SharedView view(r, 5, 0);  // a room object: everyone may call on it
  std::vector<std::vector<std::string>> events(3);
  for (std::size_t i = 0; i < 3; ++i) {
    auto* log = &events[i];
    r.all[i]->client->AddEventHandler([log](std::uint8_t code, const Value& content, int sender) {
      log->push_back(std::to_string(sender) + ":" + std::to_string(code) + ":" +
                     content.Get<std::string>("?"));
    });
  }
  // Everyone talks at once, several times a frame.
  for (int round = 0; round < 6; ++round) {
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string tag = std::to_string(round) + "." + std::to_string(i);
      // AllViaServer brings the caller's own call back through the server too. With All it would
      // run locally at once and stand earlier in the caller's log than in the others'.
      view.views[i]->Rpc("Say", RpcTarget::AllViaServer, {Value(tag)});
      RaiseOptions all;
      // By default the sender is left out. Its own log would then hold 12 events where 18 are
      // expected.
      all.receivers = Receivers::All;
      r.all[i]->client->RaiseEvent(7, Value(tag), all, true);
    }
    r.h.Step();
  }
  r.h.Step(30);
  // Six rounds by three senders make 18. The count is asserted first, as three empty logs would
  // also be equal.
  ASSERT_EQ(view.calls[0].size(), 18u);
  EXPECT_EQ(view.calls[0], view.calls[1]);
  EXPECT_EQ(view.calls[0], view.calls[2]);
  ASSERT_EQ(events[0].size(), 18u);
  EXPECT_EQ(events[0], events[1]);
  EXPECT_EQ(events[0], events[2]);
}

TEST(Messages, TargetsReachOnlyTheirReceivers) {
  Room3 r;
  SharedView view(r, 5, 0);
  view.views[1]->Rpc("Say", RpcTarget::Others, {Value("others")});
  view.views[1]->Rpc("Say", RpcTarget::MasterClient, {Value("master")});
  RpcOptions toC;
  toC.targetActor = 3;
  view.views[0]->Rpc("Say", RpcTarget::Player, {Value("c only")}, toC);
  view.views[2]->Rpc("Say", RpcTarget::All, {Value("all")});  // runs at once locally
  // Checked before any frame is stepped, so only the local call can have run. The later check
  // finds "3:all" once, which shows that the server does not send it back to the caller.
  EXPECT_EQ(view.calls[2], std::vector<std::string>{"3:all"});
  r.h.Step(20);
  // b's two calls keep the order they were sent in, and c's follows because its client comes after
  // b's in the frame.
  EXPECT_EQ(view.calls[0], (std::vector<std::string>{"2:others", "2:master", "3:all"}));
  EXPECT_EQ(view.calls[1], std::vector<std::string>{"3:all"});
  // The server's order: a's client sent before b's in that frame.
  EXPECT_EQ(view.calls[2], (std::vector<std::string>{"3:all", "1:c only", "2:others"}));

  // Event 0 reliably to one actor; event 2 unreliably to the others.
  std::vector<std::vector<int>> codes(3);
  for (std::size_t i = 0; i < 3; ++i) {
    auto* log = &codes[i];
    r.all[i]->client->AddEventHandler([log](std::uint8_t code, const Value&, int) { log->push_back(code); });
  }
  RaiseOptions one;
  one.receivers = Receivers::Actors;
  one.targetActors = {2};
  r.a->RaiseEvent(0, Value(Bytes{1, 2, 3}), one, true);
  r.a->RaiseEvent(2, Value(Value::Array{Value(std::int32_t{0})}), RaiseOptions{}, false);
  r.h.Step(20);
  // Both events pass a by: the first names only actor 2, the second goes to everyone but its
  // sender.
  EXPECT_TRUE(codes[0].empty());
  EXPECT_EQ(codes[1], (std::vector<int>{0, 2}));
  EXPECT_EQ(codes[2], std::vector<int>{2});
}

TEST(Messages, OnAPlayersViewOthersMayOnlyCallItsOwner) {
  Room3 r;
  // Id 1001 lies in actor 1's range, which makes this a player's view, unlike the room object with
  // id 5 in the tests above.
  SharedView view(r, 1001, 1);  // a's
  RpcOptions toA;
  toA.targetActor = 1;
  RpcOptions toC;
  toC.targetActor = 3;
  // The owner calls anyone; b may hand a's client something (a share of a
  // kill, say), but may not speak for a's view to the others.
  view.views[0]->Rpc("Say", RpcTarget::Others, {Value("owner")});
  view.views[1]->Rpc("Say", RpcTarget::Player, {Value("to owner")}, toA);
  // Allowed only because a is both master and owner here: the target resolves to the owner's
  // client.
  view.views[1]->Rpc("Say", RpcTarget::MasterClient, {Value("to master owner")});
  // These two calls and the one to c below are the three refusals counted at the end. AllViaServer
  // would reach the owner as well, but it is refused as a whole, so a sees nothing of it.
  for (RpcTarget t : {RpcTarget::Others, RpcTarget::AllViaServer})
    view.views[1]->Rpc("Say", t, {Value("forged")});
  view.views[1]->Rpc("Say", RpcTarget::Player, {Value("forged")}, toC);
  r.h.Step(20);
  EXPECT_EQ(view.calls[0], (std::vector<std::string>{"2:to owner", "2:to master owner"}));
  EXPECT_EQ(view.calls[1], std::vector<std::string>{"1:owner"});
  EXPECT_EQ(view.calls[2], std::vector<std::string>{"1:owner"});
  EXPECT_EQ(r.h.Server().Stats().refused, 3u);

  // Given to b, the view is b's to speak for.
  view.views[0]->TransferOwnership(2);
  // The server judges a call by the owner it knows, so the transfer gets time to arrive before b
  // speaks for the view.
  r.h.Step(20);
  view.views[1]->Rpc("Say", RpcTarget::Others, {Value("new owner")});
  r.h.Step(20);
  EXPECT_EQ(view.calls[2], (std::vector<std::string>{"1:owner", "2:new owner"}));
}

TEST(Messages, ARoomObjectSpeaksOnlyForItsCurrentOwnerWhoseCallsFollowTheirHandOver) {
  Room3 r;
  SharedView view(r, 8, 0);  // an animal nobody holds yet
  view.views[1]->Rpc("Say", RpcTarget::Others, {Value("anyone")});
  r.h.Step(20);
  // The master takes it; from then on b may not speak for it to the room.
  for (auto& v : view.views) v->SetOwner(1);
  // Without these frames b's next call could reach the server while the object still has no owner,
  // and would be let through.
  r.h.Step(20);
  view.views[1]->Rpc("Say", RpcTarget::Others, {Value("UseSkillRPC")});
  view.views[0]->Rpc("Say", RpcTarget::Others, {Value("master")});
  r.h.Step(20);
  EXPECT_EQ(view.calls[2], (std::vector<std::string>{"2:anyone", "1:master"}));
  EXPECT_EQ(r.h.Server().Stats().refusedBy.notViewOwner, 1u);

  // The room's state gives it to c, whose calls leave right behind its
  // hand-over, before the server has answered it.
  for (auto& v : view.views) v->SetOwner(3);
  // No frame is stepped since the owner was set. The change of owner has to leave c's client ahead
  // of these calls, or the server would judge them by the old owner and refuse them.
  view.views[2]->Rpc("Say", RpcTarget::Others, {Value("new owner")});
  view.views[2]->Rpc("Say", RpcTarget::Others, {Value("again")});
  r.h.Step(20);
  // Only the last two entries are compared, since a's and b's logs already differ: a has
  // "2:anyone" from the start, b has "1:master".
  for (std::size_t i : {0u, 1u})
    EXPECT_EQ(std::vector<std::string>(view.calls[i].end() - 2, view.calls[i].end()),
              (std::vector<std::string>{"3:new owner", "3:again"}));
  // Still the one refusal from b's call above, so neither c's calls nor any of the owner changes
  // were turned down.
  EXPECT_EQ(r.h.Server().Stats().refused, 1u);
}

TEST(Messages, TheOwnerSerialisesAtTheRateAndOthersRead) {
  Room3 r;
  std::vector<std::unique_ptr<NetworkView>> views;
  std::vector<Counter> counters(3);
  for (std::size_t i = 0; i < 3; ++i) {
    auto v = std::make_unique<NetworkView>();
    r.all[i]->client->RegisterView(*v);
    // The id is set after registering here, the other way round from the fixtures above, so the
    // client has to pick up an id given to a view it already holds.
    v->SetViewId(2001);  // b's range: b created it
    v->SetOwner(2);
    v->AddObserved(&counters[i]);
    views.push_back(std::move(v));
  }
  EXPECT_TRUE(views[1]->IsMine());
  EXPECT_FALSE(views[0]->IsMine());
  // Ten updates a second match the loop below, which changes the value every 0.1 s. Nearly each of
  // the 20 values should be sent, and the bound of 15 leaves room for the two clocks being out of
  // step.
  r.b->SetSerializationRate(10);
  for (int i = 1; i <= 20; ++i) {
    counters[1].value = i;
    r.h.Step(6);  // 0.1 s
  }
  r.h.Step(10);
  for (std::size_t i : {0u, 2u}) {
    ASSERT_GE(counters[i].seen.size(), 15u);
    EXPECT_TRUE(std::is_sorted(counters[i].seen.begin(), counters[i].seen.end()));
    EXPECT_EQ(counters[i].seen.back(), 20);
  }
  EXPECT_TRUE(counters[1].seen.empty());  // the owner never reads its own
}

TEST(Messages, UnreliableUpdatesNeverGoBackwardsOnAFaultyLink) {
  FaultDef f;
  f.latency = 0.03;
  f.jitter = 0.04;
  f.loss = 0.2;
  f.duplicate = 0.2;
  f.reorder = 0.3;
  Room3 r(f);
  CountedView view(r, ViewSynchronization::Unreliable);
  auto& counters = view.counters;
  r.a->SetSerializationRate(20);
  r.a->SetSendRate(20);
  for (int i = 1; i <= 100; ++i) {
    counters[0].value = i;
    r.h.Step(3);
  }
  r.h.Step(30);
  for (std::size_t i : {1u, 2u}) {
    const auto& seen = counters[i].seen;
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    std::vector<std::int32_t> distinct(seen.begin(), seen.end());
    // Removing neighbouring repeats is enough because the list was just found to be sorted: 4, 4,
    // 6 counts as two values.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // The lower bound shows that the stream kept flowing. Order alone would also hold for a client
    // that read next to nothing.
    EXPECT_GT(distinct.size(), 20u);
    EXPECT_LT(distinct.size(), 100u);  // some were lost or overtaken
    EXPECT_EQ(seen.back(), 100);
  }
}

TEST(Messages, TheLastChangeOfAnOnChangeViewReachesEveryObserverDespiteLoss) {
  FaultDef f;
  f.latency = 0.05;
  f.loss = 0.2;
  Room3 r(f);
  CountedView view(r, ViewSynchronization::UnreliableOnChange);
  auto& counters = view.counters;
  r.a->SetSerializationRate(10);
  // One change, then quiet: sent once, each change would be lost for one
  // observer in five.
  for (int round = 1; round <= 20; ++round) {
    counters[0].value = round;
    // Long enough for repeats of the change to get through the loss before the next round
    // overwrites the value.
    r.h.StepSeconds(2.5);
    for (std::size_t i : {1u, 2u}) {
      ASSERT_FALSE(counters[i].seen.empty());
      EXPECT_EQ(counters[i].seen.back(), round) << "observer " << i;
    }
  }
}

TEST(Messages, OwnershipMovesByRequestAndOnlyTheOwnersUpdatesPass) {
  Room3 r;
  std::vector<std::unique_ptr<NetworkView>> views;
  std::vector<Counter> counters(3);
  for (std::size_t i = 0; i < 3; ++i) {
    auto v = std::make_unique<NetworkView>();
    v->SetViewId(1005);
    v->SetOwnership(OwnershipOption::Takeover);
    r.all[i]->client->RegisterView(*v);
    v->SetOwner(1);
    v->AddObserved(&counters[i]);
    views.push_back(std::move(v));
  }
  // Different values tell whose updates are being read: 10 comes from a, 30 from c.
  counters[0].value = 10;
  counters[2].value = 30;
  views[2]->RequestOwnership();
  // Nothing in this test answers the request, yet the view changes hands under Takeover. All three
  // copies must agree before the streams are compared.
  ASSERT_TRUE(r.h.StepUntil([&] {
    return views[0]->OwnerActor() == 3 && views[1]->OwnerActor() == 3 && views[2]->OwnerActor() == 3;
  }));
  EXPECT_TRUE(views[2]->IsMine());
  EXPECT_FALSE(views[0]->IsMine());
  // Drops what was read under the old owner, so the lists show only what arrives after the
  // hand-over. a starts reading only now, having been the writer until then.
  counters[1].seen.clear();
  counters[0].seen.clear();
  r.h.Step(60);
  ASSERT_FALSE(counters[1].seen.empty());
  EXPECT_EQ(counters[1].seen.back(), 30);
  EXPECT_EQ(counters[0].seen.back(), 30);

  // A client that claims a player's view it does not own, and sends for it
  // anyway, is not believed.
  std::vector<std::unique_ptr<NetworkView>> fake;
  Counter fakeCounter;
  fakeCounter.value = 99;
  auto v = std::make_unique<NetworkView>();
  v->SetViewId(3007);  // c's range
  r.b->RegisterView(*v);
  v->SetOwner(2);  // b says it is its own: the server refuses the change
  v->AddObserved(&fakeCounter);
  auto seenByC = std::make_unique<NetworkView>();
  Counter cCounter;
  seenByC->SetViewId(3007);
  r.c->RegisterView(*seenByC);
  seenByC->SetOwner(3);
  seenByC->AddObserved(&cCounter);
  // Updates may already have been dropped during the hand-over above, so the test looks for a rise
  // and not for a fixed count.
  const auto before = r.h.Server().Stats().serializeDropped;
  r.h.Step(60);
  EXPECT_TRUE(cCounter.seen.empty());
  EXPECT_GT(r.h.Server().Stats().serializeDropped, before);
  EXPECT_GE(r.h.Server().Stats().refused, 1u);

  // A Fixed view ignores requests.
  for (auto& x : views) x->SetOwnership(OwnershipOption::Fixed);
  // The owner is 3 by now, so this is a real request by someone else and not one for a view a
  // already holds.
  views[0]->RequestOwnership();
  r.h.Step(30);
  EXPECT_EQ(views[1]->OwnerActor(), 3);
}

TEST(Messages, InterestGroupsFilterWhatAClientReceives) {
  Room3 r;
  std::vector<std::unique_ptr<NetworkView>> views;
  std::vector<Counter> counters(3);
  std::vector<std::vector<std::string>> calls(3);
  for (std::size_t i = 0; i < 3; ++i) {
    auto v = std::make_unique<NetworkView>();
    v->SetViewId(1001);
    r.all[i]->client->RegisterView(*v);
    v->SetOwner(1);
    v->SetGroup(26);
    v->AddObserved(&counters[i]);
    auto* log = &calls[i];
    v->AddRpc("Cast", [log](const Value::Array& args, const MessageInfo&) {
      log->push_back(args.at(0).Get<std::string>("?"));
    });
    views.push_back(std::move(v));
  }
  // The first list is the groups to leave, the second those to join. c joins none, so it stands
  // for a client outside group 26.
  r.b->SetInterestGroups({}, {25, 26, 27});
  r.h.Step(10);
  counters[0].value = 5;
  views[0]->Rpc("Cast", RpcTarget::Others, {Value("grouped")});
  RpcOptions wide;
  wide.ignoreGroups = true;
  views[0]->Rpc("Cast", RpcTarget::Others, {Value("everyone")}, wide);
  RaiseOptions inGroup;
  inGroup.interestGroup = 26;
  int eventsC = 0, eventsB = 0;
  r.b->AddEventHandler([&](std::uint8_t, const Value&, int) { ++eventsB; });
  r.c->AddEventHandler([&](std::uint8_t, const Value&, int) { ++eventsC; });
  // Events are filtered by the group in their options, with no view involved.
  r.a->RaiseEvent(9, Value(), inGroup, true);
  r.h.Step(60);
  EXPECT_FALSE(counters[1].seen.empty());
  EXPECT_TRUE(counters[2].seen.empty());
  EXPECT_EQ(calls[1], (std::vector<std::string>{"grouped", "everyone"}));
  EXPECT_EQ(calls[2], std::vector<std::string>{"everyone"});
  EXPECT_EQ(eventsB, 1);
  EXPECT_EQ(eventsC, 0);

  // Leaving the group stops the stream; group 0 is always received.
  r.b->SetInterestGroups({26}, {});
  // Lets the change reach the server and updates already under way arrive, so that the count taken
  // next is final.
  r.h.Step(10);
  const std::size_t n = counters[1].seen.size();
  r.h.Step(60);
  EXPECT_EQ(counters[1].seen.size(), n);
  // Only the owner's copy changes group while those of b and c stay at 26, so the sender's setting
  // decides who receives.
  views[0]->SetGroup(0);
  r.h.Step(60);
  EXPECT_GT(counters[1].seen.size(), n);
  EXPECT_FALSE(counters[2].seen.empty());
}

TEST(Messages, CustomTypesTravelInsideStreamsAndArrays) {
  Room3 r;
  struct Snap {
    double t = 0;
    float x = 0;
  };
  for (auto* x : r.all) {
    ASSERT_TRUE((*x)->Types().Register<Snap>(
        65,
        [](std::vector<std::uint8_t>& out, const Snap& s) -> std::uint16_t {
          ByteWriter w(out);
          w.F64(s.t);
          w.F32(s.x);
          // The number of bytes written: 8 for the double and 4 for the float. It has to change
          // together with the fields.
          return 12;
        },
        [](ByteReader& in, std::uint16_t) -> std::optional<Snap> {
          Snap s;
          s.t = in.F64();
          s.x = in.F32();
          // Checked once after both reads, so bytes that end too early give no value instead of a
          // half-filled one.
          if (!in.Ok()) return std::nullopt;
          return s;
        }));
  }
  std::vector<Snap> got;
  r.b->AddEventHandler([&](std::uint8_t, const Value& content, int) {
    for (const Value& v : *content.As<Value::Array>())
      if (const Snap* s = v.AsCustomObject<Snap>()) got.push_back(*s);
  });
  // Two ways to wrap the same type: Box finds the code from the registration, Custom is given it.
  // Both must come out as a Snap on the other side.
  Value::Array arr{r.a->Types().Box(Snap{1.5, 2.0f}), Value::Custom<Snap>(65, Snap{2.5, 3.0f})};
  r.a->RaiseEvent(3, Value(arr), RaiseOptions{}, true);
  r.h.Step(20);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].t, 2.5);
  EXPECT_EQ(got[1].x, 3.0f);
}

TEST(Messages, ViewIdsAreHandedOutInTheLocalRange) {
  Room3 r;
  const int first = r.b->AllocateViewId();
  // The first id is not yet bound to a view, so the client has to remember what it handed out and
  // cannot go by its registry alone.
  const int second = r.b->AllocateViewId();
  EXPECT_EQ(first, 2001);
  EXPECT_EQ(second, 2002);
  NetworkView v;
  v.SetViewId(first);
  r.b->RegisterView(v);
  v.SetOwner(2);
  EXPECT_EQ(r.b->FindView(first), &v);
  // The creator follows from the id, 2001 / 1000 = 2, while the owner is set separately.
  EXPECT_EQ(v.CreatorActor(), 2);
  // Unbound views (id 0) are not in the registry; destroying one leaves it.
  v.SetViewId(0);
  EXPECT_EQ(r.b->FindView(first), nullptr);
  {
    NetworkView w;
    w.SetViewId(150);
    r.b->RegisterView(w);
    EXPECT_EQ(r.b->FindView(150), &w);
  }
  // Leaving the block destroyed w, which must take itself out of the registry, or the client would
  // keep a pointer to a dead view.
  EXPECT_EQ(r.b->FindView(150), nullptr);
}
