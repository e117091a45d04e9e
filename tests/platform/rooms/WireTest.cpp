// The wire format of values and the lobby filter.
#include <gtest/gtest.h>

#include "rooms/LobbyFilter.hpp"
#include "rooms/PropertyTable.hpp"
#include "rooms/Stream.hpp"
#include "rooms/ValueCodec.hpp"

using namespace rooms;

namespace {
Bytes Encode(const Value& v, const CustomTypes* types = nullptr) {
  Bytes out;
  ByteWriter w(out);
  EXPECT_TRUE(ValueCodec::Write(w, v, types));
  return out;
}
bool Decode(const Bytes& b, Value& out, const CustomTypes* types = nullptr, DecodeLimits lim = {}) {
  ByteReader r(b.data(), b.size());
  return ValueCodec::Read(r, out, types, lim) && r.AtEnd();
}
}  // namespace

TEST(Wire, EveryKindComesBackExactlyAndNumbersAreBigEndian) {
  PropertyTable t;
  t.Set("n", std::int32_t{1});
  const std::vector<Value> values = {Value(),
                                     Value(true),
                                     Value(std::uint8_t{200}),
                                     Value(std::int16_t{-2}),
                                     Value(std::int32_t{0x01020304}),
                                     Value(std::int64_t{-5}),
                                     Value(1.5f),
                                     Value(-2.25),
                                     Value("grüß"),
                                     Value(Bytes{0, 255}),
                                     Value(glm::vec2(1, 2)),
                                     Value(glm::vec3(1, 2, 3)),
                                     Value(glm::quat(1, 0, 0, 0)),
                                     Value(Value::Array{Value(std::int32_t{1}), Value("x")}),
                                     Value(t)};
  for (const Value& v : values) {
    Value back;
    ASSERT_TRUE(Decode(Encode(v), back)) << v.ToString();
    EXPECT_EQ(back, v) << v.ToString();
    EXPECT_EQ(back.Kind(), v.Kind());
  }
  EXPECT_EQ(Encode(Value(std::int32_t{0x01020304})), (Bytes{4, 1, 2, 3, 4}));
  EXPECT_EQ(Encode(Value(std::int16_t{0x0102})), (Bytes{3, 1, 2}));
  EXPECT_EQ(Encode(Value("ab")), (Bytes{8, 0, 2, 'a', 'b'}));
}

TEST(Wire, CustomTypesCarryA16BitLengthAndUnknownCodesStayBytes) {
  CustomTypes types;
  struct Snap {
    std::uint8_t b[3];
  };
  ASSERT_TRUE(types.Register<Snap>(
      66,
      [](std::vector<std::uint8_t>& out, const Snap& s) -> std::uint16_t {
        out.insert(out.end(), s.b, s.b + 3);
        return 3;
      },
      [](ByteReader& in, std::uint16_t) -> std::optional<Snap> {
        Snap s{};
        for (auto& x : s.b) x = in.U8();
        if (!in.Ok()) return std::nullopt;
        return s;
      }));
  EXPECT_FALSE(types.Register<int>(66, {}, {}));  // the code is taken
  const Bytes wire = Encode(types.Box(Snap{{7, 8, 9}}), &types);
  EXPECT_EQ(wire, (Bytes{15, 66, 0, 3, 7, 8, 9}));
  Value back;
  ASSERT_TRUE(Decode(wire, back, &types));
  ASSERT_NE(back.AsCustomObject<Snap>(), nullptr);
  EXPECT_EQ(back.AsCustomObject<Snap>()->b[2], 9);
  // Without the registry (the server) the bytes are carried as they are.
  ASSERT_TRUE(Decode(wire, back));
  EXPECT_EQ(back.AsCustom()->bytes, (Bytes{7, 8, 9}));
  EXPECT_EQ(Encode(back), wire);
  // A reader can never see past its own length: two bytes where three are read.
  Value bad;
  EXPECT_FALSE(Decode(Bytes{15, 66, 0, 2, 7, 8, 9}, bad, &types));
}

TEST(Wire, HostileCountsLengthsAndDepthsAreRefused) {
  Value v;
  const std::vector<Bytes> cases = {
      {},                           // nothing
      {99},                         // unknown kind
      {1, 2},                       // a bool that is neither 0 nor 1
      {4, 1, 2},                    // a truncated int
      {8, 0xFF, 0xFF, 'a'},         // a string longer than what is left
      {9, 0xFF, 0xFF, 0xFF, 0xFF},  // a 4 GB byte array
      {13, 0xFF, 0xFF, 0},          // 65535 elements announced, one byte left
      {14, 0, 1, 0, 1, 'k'},        // a table entry without a value
  };
  for (const Bytes& b : cases) {
    EXPECT_FALSE(Decode(b, v)) << b.size();
    ByteReader r(b.data(), b.size());
    EXPECT_FALSE(ValueCodec::Skip(r, DecodeLimits{}));
  }
  Bytes deep;
  for (int i = 0; i < 20; ++i) deep.insert(deep.end(), {13, 0, 1});
  deep.push_back(0);
  EXPECT_FALSE(Decode(deep, v));
  DecodeLimits lim;
  lim.maxDepth = 32;
  EXPECT_TRUE(Decode(deep, v, nullptr, lim));
}

TEST(Wire, StreamsReadBackInOrderAndPastTheEndReadNull) {
  Stream s(true);
  s.Write(true);
  s.Write(2.5);
  s.Write(Value::Array{Value(std::int32_t{1})});
  EXPECT_EQ(s.Count(), 3u);
  Stream r = Stream::ForReading(s.Values());
  EXPECT_TRUE(r.Read<bool>(false));
  EXPECT_EQ(r.Read<std::int32_t>(-1), -1);  // a double is not an int; consumed anyway
  EXPECT_EQ(r.Read().As<Value::Array>()->size(), 1u);
  EXPECT_TRUE(r.Read().IsNull());
  s.Reset();
  EXPECT_EQ(s.Count(), 0u);
  EXPECT_TRUE(s.IsWriting());
}

TEST(LobbyFilterTest, MatchesRoomsByTheirListedProperties) {
  PropertyTable room;
  room.Set("C0", std::int32_t{1})
      .Set("C1", std::int32_t{3})
      .Set("name", "Red's")
      .Set("lvl", 2.5)
      .Set("b", std::uint8_t{4});
  struct Case {
    const char* filter;
    bool match;
  };
  const Case cases[] = {
      {"(C0 = 1) AND ((C1 = 3) OR (C1 = -1))", true},
      {"(C0 = 1) AND ((C1 = 5) OR (C1 = -1))", false},
      {"(C0 = 2)", false},
      {"", true},
      {"   ", true},
      {"C1 > 2 and C1 <= 3", true},
      {"C1 <> 3 OR C0 != 1", false},
      {"NOT (C1 = 3)", false},
      {"name = 'Red''s'", true},
      {"name = \"Red's\"", true},
      {"lvl >= 2.5 AND b = 4", true},
      {"missing = 1", false},
      {"NOT missing = 1", false},  // unknown stays unknown
      {"missing = 1 OR C0 = 1", true},
      {"C0 = 'one'", false},  // a string never equals a number
  };
  for (const Case& c : cases) {
    std::string error;
    auto f = LobbyFilter::Parse(c.filter, &error);
    ASSERT_TRUE(f.has_value()) << c.filter << ": " << error;
    EXPECT_EQ(f->Matches(room), c.match) << c.filter;
  }
}

TEST(LobbyFilterTest, TextThatIsNotAFilterIsRefusedNotRun) {
  const char* bad[] = {
      "C0 = 1; DROP TABLE rooms",     "C0 = ",      "= 1",        "(C0 = 1", "C0 = 1)", "C0 LIKE 'x'",
      "C0 = 99999999999999999999999", "C0 = 'open", "C0 = 1 AND",
  };
  for (const char* f : bad) EXPECT_FALSE(LobbyFilter::Parse(f).has_value()) << f;
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "(";
  deep += "C0 = 1";
  for (int i = 0; i < 40; ++i) deep += ")";
  std::string error;
  EXPECT_FALSE(LobbyFilter::Parse(deep, &error).has_value());
  EXPECT_NE(error.find("deep"), std::string::npos);
  EXPECT_FALSE(LobbyFilter::Parse(std::string(600, ' ') + "C0 = 1").has_value());
  std::string many = "C0 = 1";
  for (int i = 0; i < 100; ++i) many += " OR C0 = 1";
  EXPECT_FALSE(LobbyFilter::Parse(many).has_value());
}
