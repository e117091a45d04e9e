// Malformed packets: a bounded, seeded fuzz of the value reader and of the
// server's packet handling. The server must neither crash nor read out of
// bounds (the sanitizers watch), must count what it drops, must cut a peer
// that keeps sending garbage, and must keep serving everyone else.
#include <gtest/gtest.h>

#include <random>

#include "RoomsHarness.hpp"
#include "rooms/ValueCodec.hpp"

using namespace rooms;

// Encodes one table holding a nested array and a boxed custom type, then decodes 20000 inputs:
// even rounds use pure noise, odd rounds a damaged copy of the encoding, which gets further into
// the reader. The fixed seed makes a failing input come up again on the next run.
TEST(PacketFuzz, TheValueReaderSurvivesRandomAndMutatedInput) {
  std::mt19937_64 rng(1234);
  CustomTypes types;
  types.Register<std::uint32_t>(
      65,
      [](std::vector<std::uint8_t>& out, const std::uint32_t& v) -> std::uint16_t {
        ByteWriter(out).U32(v);
        return 4;
      },
      [](ByteReader& in, std::uint16_t) -> std::optional<std::uint32_t> {
        // The read comes first and Ok() is asked afterwards, so an input with fewer than four
        // bytes left gives nullopt instead of a made-up number.
        const std::uint32_t v = in.U32();
        if (!in.Ok()) return std::nullopt;
        return v;
      });
  PropertyTable t;
  t.Set("a", std::int32_t{1}).Set("b", Value::Array{Value("x"), Value(2.0), types.Box(std::uint32_t{7})});
  Bytes seed;
  ByteWriter w(seed);
  ASSERT_TRUE(ValueCodec::Write(w, Value(t), &types));
  int decoded = 0;
  for (int i = 0; i < 20000; ++i) {
    Bytes b = seed;
    if (i % 2 == 0) {
      // Sizes run from 0 to 63, so the empty input gets its turn too.
      b.resize(rng() % 64);
      for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    } else {
      const int flips = 1 + static_cast<int>(rng() % 4);
      for (int k = 0; k < flips; ++k) b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
      // Flipping bytes keeps the size, so b is not empty and the modulo is defined. The new size
      // is at most one less than the old, so this cuts at least one byte.
      if (rng() % 3 == 0) b.resize(rng() % b.size());
    }
    Value v;
    ByteReader r(b.data(), b.size());
    decoded += ValueCodec::Read(r, v, &types, DecodeLimits{}) ? 1 : 0;
    // Skip needs a reader of its own, because Read has already moved the first one. Its result is
    // ignored: what counts is that it comes back without leaving the buffer.
    ByteReader s(b.data(), b.size());
    ValueCodec::Skip(s, DecodeLimits{});
  }
  // Without this the test would also pass if every input were turned down at its first byte.
  EXPECT_GT(decoded, 0);
}

namespace {
// A raw link that speaks to the server without the client's manners.
struct RawPeer {
  std::unique_ptr<ClientTransport> t;
  bool closed = false;
  void Send(const Bytes& b) { t->Send(Channel::Reliable, b.data(), b.size()); }
  // Empties the event queue and remembers a disconnect. Once closed is set nothing here clears it,
  // so the sending loops can test it at any later time.
  void Drain() {
    TransportEvent e;
    while (t->Poll(e))
      if (e.type == TransportEvent::Type::Disconnected) closed = true;
  }
};

// Frames a body written by hand, without the field checks of msg::Write, so a test can also build
// bodies that no message type would produce. End must get the position that Begin returned, and
// the body has to be written between the two calls.
Bytes Message(protocol::Msg kind, const std::function<void(ByteWriter&)>& body) {
  Bytes out;
  protocol::PacketBuilder b(out);
  const std::size_t at = b.Begin(kind);
  body(b.W());
  b.End(at);
  return out;
}
}  // namespace

// Two ordinary clients share a room while 40 raw peers come one after another, each sending up to
// 60 damaged messages. The counters then show that the server noticed, and a call between the two
// clients shows that the room still works.
TEST(PacketFuzz, TheServerDropsCountsAndCutsMalformedPeersAndKeepsServing) {
  roomstest::Harness h;
  roomstest::TestClient& good = h.AddClient("good");
  roomstest::TestClient& other = h.AddClient("other");
  ASSERT_TRUE(h.Connect(good));
  ASSERT_TRUE(h.Connect(other));
  good->CreateRoom("r", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return good->InRoom(); }));
  other->JoinRoom("r");
  ASSERT_TRUE(h.StepUntil([&] { return other->InRoom(); }));

  // Valid messages of every kind a client sends, to mutate.
  using protocol::Msg;
  auto table = [](ByteWriter& w) {
    PropertyTable t;
    t.Set("k", std::int32_t{1});
    ValueCodec::WriteTable(w, t, nullptr);
  };
  const Bytes hello = Message(Msg::Hello, [](ByteWriter& w) {
    w.U16(protocol::kVersion);
    w.Str("1.0");
    w.Str("");
    w.Str("fuzz");
    w.Str("");
  });
  const Bytes join = Message(Msg::JoinRoom, [&](ByteWriter& w) {
    w.Str("r");
    table(w);
    w.Str("");
  });
  const std::vector<Bytes> seeds = {
      Message(Msg::SetRoomProps,
              [&](ByteWriter& w) {
                table(w);
                w.U8(1);
                table(w);
              }),
      Message(Msg::SetPlayerProps,
              [&](ByteWriter& w) {
                w.Zigzag(1);
                table(w);
                w.U8(0);
              }),
      Message(Msg::Rpc,
              [](ByteWriter& w) {
                // 1001 is the first id in the block of actor 1, the client that created the room.
                w.Zigzag(1001);
                w.Str("Say");
                w.U8(3);
                w.Zigzag(0);
                w.U8(0);
                w.U8(0);
                ValueCodec::WriteArray(w, {Value("hi"), Value(std::int32_t{3})}, nullptr);
              }),
      Message(Msg::RaiseEvent,
              [](ByteWriter& w) {
                w.U8(2);
                w.U8(0);
                w.U8(0);
                w.Varint(1);
                w.Zigzag(1);
                ValueCodec::Write(w, Value(Bytes{1, 2, 3}), nullptr);
              }),
      Message(Msg::Serialize,
              [](ByteWriter& w) {
                w.Zigzag(1000);  // sent at 1 s
                w.Varint(1);
                w.Varint(3001);
                w.U8(0);
                // The values go into their own buffer first, since their byte count has to be
                // written ahead of them.
                Bytes body;
                ByteWriter bw(body);
                ValueCodec::WriteArray(bw, {Value(true), Value(2.0)}, nullptr);
                w.Varint(body.size());
                w.Raw(body.data(), body.size());
              }),
      Message(Msg::JoinRandom,
              [&](ByteWriter& w) {
                w.Str("mainSqlLobby");
                w.U8(1);
                w.Str("(C0 = 1) AND ((C1 = 3) OR (C1 = -1))");
                w.U8(0);
                w.U8(1);
                table(w);
              }),
      Message(Msg::ChangeGroups,
              [](ByteWriter& w) {
                w.U8(0);
                w.Varint(1);
                w.U8(3);
                w.Varint(2);
                w.U8(4);
                w.U8(5);
              }),
      Message(Msg::SetViewOwner,
              [](ByteWriter& w) {
                w.Zigzag(1001);
                w.Zigzag(2);
              }),
  };

  std::mt19937_64 rng(99);
  int peersCut = 0;
  for (int round = 0; round < 40; ++round) {
    RawPeer p{h.Net().Connect("eu", "fuzz")};
    h.Step();
    p.Send(hello);
    p.Send(join);
    h.Step(2);
    for (int i = 0; i < 60 && !p.closed; ++i) {
      Bytes b = seeds[rng() % seeds.size()];
      switch (rng() % 4) {
        case 0:  // flip bytes
          // The three picks may hit the same byte or write the value already there, so now and
          // then a message stays valid. The checks below therefore use lower bounds, not exact
          // counts.
          for (int k = 0; k < 3; ++k) b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
          break;
        case 1:
          b.resize(rng() % b.size());
          break;  // truncate
        case 2:   // random bytes
          b.resize(1 + rng() % 80);
          for (auto& x : b) x = static_cast<std::uint8_t>(rng());
          break;
        default:  // lie about a length in the frame
          // Byte 0 is the message kind and byte 1 begins the length, so the body stays intact
          // while the frame claims another size.
          b[1] = static_cast<std::uint8_t>(rng());
          break;
      }
      p.Send(b);
      // The server has to run between Send and Drain, or a cut caused by this message would only
      // be seen a round later.
      h.Step();
      p.Drain();
    }
    peersCut += p.closed ? 1 : 0;
    p.t->Disconnect();
    h.Step();
  }
  const ServerStats& s = h.Server().Stats();
  // At most 40 * 60 = 2400 damaged messages go out, so a count above 100 leaves plenty of room for
  // those that stay readable.
  EXPECT_GT(s.malformed, 100u);
  EXPECT_GT(s.peersDropped, 0u);
  // peersDropped is the server's count, peersCut what the peers saw themselves: a cut has to
  // arrive at the other end too.
  EXPECT_GT(peersCut, 0);

  // The room's real players never noticed.
  std::vector<std::string> got;
  // Both clients register a view under the same id, which is how a call on va finds vb. They do so
  // only now, so none of the fuzzed "Say" calls can end up in got.
  NetworkView va, vb;
  va.SetViewId(1001);
  vb.SetViewId(1001);
  good->RegisterView(va);
  other->RegisterView(vb);
  vb.AddRpc("Say", [&](const Value::Array& args, const MessageInfo&) {
    got.push_back(args[0].Get<std::string>(""));
  });
  va.Rpc("Say", RpcTarget::Others, {Value("still here")});
  h.Step(10);
  EXPECT_EQ(got, std::vector<std::string>{"still here"});
  EXPECT_TRUE(good->InRoom());
  EXPECT_TRUE(other->InRoom());
}

// Each send carries 6000 complete pings and at most three sends go out. A limit that counted sends
// alone would hardly notice, so the load inside a packet has to count.
TEST(PacketFuzz, APeerThatFloodsIsRateLimitedAndCut) {
  roomstest::Harness h;
  RawPeer p{h.Net().Connect("eu", "flood")};
  h.Step();
  const Bytes ping = Message(protocol::Msg::Ping, [](ByteWriter& w) { w.F64(0); });
  Bytes burst;
  for (int i = 0; i < 6000; ++i) burst.insert(burst.end(), ping.begin(), ping.end());
  for (int i = 0; i < 3 && !p.closed; ++i) {
    p.Send(burst);
    h.Step();
    p.Drain();
  }
  EXPECT_GT(h.Server().Stats().rateLimited, 0u);
  EXPECT_TRUE(p.closed);
  // The peer saw its link close; the server must have let go of its entry as well.
  EXPECT_EQ(h.Server().PeerCount(), 0u);
}

// Packs four messages into one send and reads the outcome from the owner's copy of the room, so a
// property found there was both applied and passed on. The malformed count of 2 is one for the
// unreadable body and one for the broken frame.
TEST(PacketFuzz, EachMessageOfAPacketStandsAloneAndBrokenFramingDropsOnlyTheRest) {
  roomstest::Harness h;
  roomstest::TestClient& owner = h.AddClient("owner");
  ASSERT_TRUE(h.Connect(owner));
  owner->CreateRoom("r", RoomOptions{});
  ASSERT_TRUE(h.StepUntil([&] { return owner->InRoom(); }));
  RawPeer p{h.Net().Connect("eu", "raw")};
  h.Step();
  const WireLimits limits;
  const DecodeLimits decode;
  const msg::Codec codec{limits, nullptr, decode};
  Bytes hello, join;
  msg::Write(hello, msg::Hello{protocol::kVersion, "1.0", "raw", "raw"}, codec);
  msg::Write(join, msg::JoinRoom{"r", {}, ""}, codec);
  p.Send(hello);
  p.Send(join);
  h.Step(3);
  auto set = [&](const char* key) {
    msg::SetRoomProps m;
    m.update.props.Own().Set(key, std::int32_t{1});
    Bytes b;
    msg::Write(b, m, codec);
    return b;
  };
  // [valid][unreadable body][valid][broken framing]
  Bytes packet = set("first");
  // The frame is correct and only its single body byte makes no sense, so the parser can step over
  // it and reach "second".
  const Bytes bad = Message(protocol::Msg::SetRoomProps, [](ByteWriter& w) { w.U8(0xEE); });
  packet.insert(packet.end(), bad.begin(), bad.end());
  const Bytes second = set("second");
  packet.insert(packet.end(), second.begin(), second.end());
  // The length bytes read as 127 + 127 * 128 + 1 * 16384 = 32767 with no body behind them, so
  // there is no telling where a next message would start.
  packet.insert(packet.end(), {static_cast<std::uint8_t>(protocol::Msg::SetRoomProps), 0xFF, 0xFF, 1});
  p.Send(packet);
  h.Step(10);
  const PropertyTable& props = owner->CurrentRoom()->properties;
  EXPECT_TRUE(props.Contains("first"));
  EXPECT_TRUE(props.Contains("second"));
  EXPECT_EQ(h.Server().Stats().malformed, 2u);
}
