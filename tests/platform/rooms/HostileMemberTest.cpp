// A room member that sends what others cannot read, and check-and-set on
// values that do not equal themselves by value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "RoomsHarness.hpp"
#include "log/CaptureSink.hpp"
#include "log/Logger.hpp"
#include "rooms/ErrorCode.hpp"

using namespace rooms;
using roomstest::Harness;
using roomstest::TestClient;

namespace {

// A custom type whose reader wants its full twelve bytes.
struct Snap {
  double t = 0;
  float x = 0;
};
void RegisterSnap(RoomClient& c) {
  ASSERT_TRUE(c.Types().Register<Snap>(
      65,
      [](std::vector<std::uint8_t>& out, const Snap& s) -> std::uint16_t {
        ByteWriter w(out);
        w.F64(s.t);
        w.F32(s.x);
        return 12;
      },
      [](ByteReader& in, std::uint16_t) -> std::optional<Snap> {
        Snap s;
        s.t = in.F64();
        s.x = in.F32();
        if (!in.Ok()) return std::nullopt;
        return s;
      }));
}
// Well framed, but no Snap: one byte where twelve belong.
Value BadSnap() { return Value::CustomBytes(65, Bytes{1}); }

Value GoodSnap() { return Value::Custom(65, Snap{1.0, 2.0f}); }

// A server that knows the form of code 65, as the game's servers do.
ServerDef KnowingSnaps() {
  ServerDef def;
  def.customTypes = {{65, 12}};
  return def;
}

struct Room2 {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  explicit Room2(const ServerDef& server = {}) : h({"eu"}, 7, server) {
    for (auto* x : {&a, &b}) {
      RegisterSnap(*x->client);
      EXPECT_TRUE(h.Connect(*x));
    }
    a->CreateRoom("r", RoomOptions{});
    EXPECT_TRUE(h.StepUntil([&] { return a->InRoom(); }));
    b->JoinRoom("r");
    EXPECT_TRUE(h.StepUntil([&] { return b->InRoom(); }));
    h.Step(3);
  }
};

}  // namespace

TEST(HostileMember, AnUnreadableMessageCostsOnlyItselfNotTheRestOfItsPacket) {
  Room2 r;
  // In one frame, so the server relays them to b in one packet.
  for (int i = 0; i < 5; ++i) {
    r.a->RaiseEvent(1, BadSnap(), RaiseOptions{}, true);
    r.a->SetRoomProperties(PropertyTable{{"n", std::int32_t{i}}});
  }
  r.h.Step(20);
  EXPECT_EQ(r.b.rec.roomChanges.size(), 5u);
  EXPECT_EQ(r.b->CurrentRoom()->properties.Get<std::int32_t>("n", -1), 4);
  EXPECT_EQ(r.b->Stats().malformed, 5u);
}

TEST(HostileMember, ACustomValueNotInItsTypesFormIsRefusedAndTheRoomStaysJoinable) {
  Room2 r(KnowingSnaps());
  const int a = r.a->LocalActor();
  struct Case {
    const char* what;
    std::function<void()> send;
  } cases[] = {
      {"a player property",
       [&] {
         r.a->SetPlayerProperties(a, PropertyTable{{"snap", BadSnap()}});
       }},
      {"a room property",
       [&] {
         r.a->SetRoomProperties(PropertyTable{{"snap", BadSnap()}});
       }},
      {"inside an array",
       [&] {
         r.a->SetRoomProperties(PropertyTable{{"list", Value::Array{GoodSnap(), BadSnap()}}});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = r.a.rec.failures.size();
    c.send();
    r.h.Step(10);
    ASSERT_EQ(r.a.rec.failures.size(), before + 1);
    EXPECT_EQ(r.a.rec.failures.back(), ErrorCode::kInvalidArguments);
  }
  // Nor may a room be made with one.
  TestClient& d = r.h.AddClient("d");
  RegisterSnap(*d.client);
  ASSERT_TRUE(r.h.Connect(d));
  RoomOptions bad;
  bad.customProperties.Set("snap", BadSnap());
  d->CreateRoom("bad", bad);
  ASSERT_TRUE(r.h.StepUntil([&] { return d.rec.Has("CreateRoomFailed"); }));
  EXPECT_EQ(r.h.Server().Stats().refusedBy.customValue, 4u);
  // A value in its form is taken, and a later player reads the whole room.
  r.a->SetPlayerProperties(a, PropertyTable{{"snap", GoodSnap()}});
  r.h.Step(10);
  TestClient& c = r.h.AddClient("c");
  RegisterSnap(*c.client);
  ASSERT_TRUE(r.h.Connect(c));
  c->JoinRoom("r");
  ASSERT_TRUE(r.h.StepUntil([&] { return c->InRoom(); }));
  const Snap* seen = c->CurrentRoom()->FindPlayer(a)->properties.Find("snap")->AsCustomObject<Snap>();
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->t, 1.0);
}

TEST(HostileMember, AJoinerSkipsTheOneValueItCannotReadAndKeepsTheRestOfTheRoom) {
  logging::Logger logger{logging::LoggerDef{.level = logging::Level::Trace, .console = false}};
  logging::Logger::Scope scope{logger};
  logging::Capture capture{logger};
  // A server that does not know the type stores what it is given.
  Room2 r;
  r.a->SetPlayerProperties(r.a->LocalActor(), PropertyTable{{"snap", BadSnap()}, {"team", std::int32_t{2}}});
  r.h.Step(10);
  TestClient& c = r.h.AddClient("c");
  RegisterSnap(*c.client);
  ASSERT_TRUE(r.h.Connect(c));
  c->JoinRoom("r");
  ASSERT_TRUE(r.h.StepUntil([&] { return c->InRoom(); }));
  const PropertyTable& seen = c->CurrentRoom()->FindPlayer(r.a->LocalActor())->properties;
  EXPECT_FALSE(seen.Contains("snap"));
  EXPECT_EQ(seen.Get<std::int32_t>("team", 0), 2);
  EXPECT_TRUE(capture.Contains("property snap skipped"));
  // A change that carries one is read the same way.
  r.a->SetPlayerProperties(r.a->LocalActor(), PropertyTable{{"snap", BadSnap()}, {"team", std::int32_t{3}}});
  r.h.Step(10);
  EXPECT_EQ(seen.Get<std::int32_t>("team", 0), 3);
  EXPECT_EQ(c->Stats().malformed, 0u);
}

TEST(HostileMember, AJoinWhoseStateCannotBeReadFailsWithAnErrorInsteadOfWaiting) {
  Room2 r;
  // Deeper than a property's own value, a bad one still spoils the state.
  r.a->SetPlayerProperties(r.a->LocalActor(), PropertyTable{{"snaps", Value::Array{BadSnap()}}});
  r.h.Step(10);
  TestClient& c = r.h.AddClient("c");
  RegisterSnap(*c.client);
  ASSERT_TRUE(r.h.Connect(c));
  ASSERT_TRUE(c->JoinRoom("r"));
  ASSERT_TRUE(r.h.StepUntil([&] { return c.rec.Has("JoinRoomFailed"); }));
  EXPECT_FALSE(c->InRoom());
  EXPECT_EQ(c.rec.failures.back(), ErrorCode::kInvalidArguments);
  // Refused, not stuck: the next request is taken.
  EXPECT_TRUE(c->CreateRoom("other", RoomOptions{}));
  EXPECT_TRUE(r.h.StepUntil([&] { return c->InRoom(); }));
}

TEST(HostileMember, CheckAndSetMatchesNaNAndEmptyCustomValuesAsStored) {
  Room2 r;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const PropertyTable stored{
      {"d", nan}, {"f", std::numeric_limits<float>::quiet_NaN()}, {"c", Value::CustomBytes(66, {})}};
  r.a->SetRoomProperties(stored);
  r.h.Step(10);
  for (const auto& e : stored) {
    SCOPED_TRACE(e.key);
    const PropertyTable expected{{e.key, e.value}};
    const std::size_t before = r.b.rec.roomChanges.size();
    r.b->SetRoomProperties(PropertyTable{{e.key, std::int32_t{1}}}, &expected);
    r.h.Step(10);
    EXPECT_FALSE(r.b.rec.Has("PropertiesRejected"));
    EXPECT_EQ(r.b.rec.roomChanges.size(), before + 1);
    EXPECT_EQ(r.a->CurrentRoom()->properties.Get<std::int32_t>(e.key, 0), 1);
  }
  // A different value still loses.
  const PropertyTable wrong{{"d", 2.0}};
  r.b->SetRoomProperties(PropertyTable{{"d", std::int32_t{3}}}, &wrong);
  r.h.Step(10);
  EXPECT_TRUE(r.b.rec.Has("PropertiesRejected"));
}

TEST(HostileMember, OutsideTextCannotForgeLogLinesAndRefusalsAreRateLimited) {
  logging::Logger logger{logging::LoggerDef{.level = logging::Level::Trace, .console = false}};
  logging::Logger::Scope scope{logger};
  logging::Capture capture{logger};
  Harness h;
  ClientDef def;
  def.userId = "evil\n[error] forged";
  TestClient& evil = h.AddClient("evil", def);
  TestClient& other = h.AddClient("other");
  ASSERT_TRUE(h.Connect(other));
  other->CreateRoom("r", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return other->InRoom(); }));
  ASSERT_TRUE(h.Connect(evil));
  evil->CreateRoom("room\r\nforged", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return evil->InRoom(); }));
  EXPECT_TRUE(capture.Contains("evil\\n[error] forged"));
  EXPECT_TRUE(capture.Contains("room\\r\\nforged"));
  for (const logging::CapturedLine& l : capture.Lines()) {
    EXPECT_EQ(l.text.find('\n'), std::string::npos) << l.text;
    EXPECT_EQ(l.text.find('\r'), std::string::npos) << l.text;
  }

  // Two thousand refused requests in a second cost a few lines, not two thousand.
  evil->LeaveRoom();
  ASSERT_TRUE(h.StepUntil([&] { return !evil->InRoom(); }));
  evil->JoinRoom("r");
  ASSERT_TRUE(h.StepUntil([&] { return evil->InRoom(); }));
  capture.Clear();
  for (int i = 0; i < 2000; ++i)
    evil->SetPlayerProperties(other->LocalActor(), PropertyTable{{"k", std::int32_t{i}}});
  h.StepSeconds(1.0);
  EXPECT_LE(capture.Count("tried to set properties"), 20u);
  EXPECT_GE(capture.Count("tried to set properties"), 1u);
}

TEST(HostileMember, LargeEventsAreLimitedByTheirBytesNotOnlyTheirCount) {
  Room2 r;
  int got = 0;
  r.b->AddEventHandler([&](std::uint8_t, const Value&, int) { ++got; });
  const Value blob(Bytes(16 * 1024, 7));
  for (int f = 0; f < 120; ++f) {  // 16 KB events at about 1,000 a second for 2 s
    for (int i = 0; i < 16; ++i) r.a->RaiseEvent(2, blob, RaiseOptions{}, true);
    r.h.Step();
  }
  r.h.Step(30);
  const ServerDef& def = r.h.Server().Def();
  // Of 30 MB, about the burst and two seconds of the byte rate went through.
  const double allowed = (def.bytesPerSecond * 2.5 + def.byteBurst) / (16 * 1024);
  EXPECT_LT(got, static_cast<int>(allowed));
  EXPECT_GT(r.h.Server().Stats().rateLimitedBytes, 0u);
}
