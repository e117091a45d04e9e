// A room member that sends what others cannot read, and check-and-set on
// values that do not equal themselves by value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RoomsHarness.hpp"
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

struct Room2 {
  Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  Room2() {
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

TEST(HostileMember, AJoinWhoseStateCannotBeReadFailsWithAnErrorInsteadOfWaiting) {
  Room2 r;
  r.a->SetPlayerProperties(r.a->LocalActor(), PropertyTable{{"snap", BadSnap()}});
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
