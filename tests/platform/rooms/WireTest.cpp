// The wire format of values and the lobby filter.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "rooms/LobbyFilter.hpp"
#include "rooms/PropertyTable.hpp"
#include "rooms/Stream.hpp"
#include "rooms/ValueCodec.hpp"

using namespace rooms;

namespace {
// Writes one value and hands back its bytes for the tests to compare. A failed write is recorded
// with EXPECT, since ASSERT cannot be used in a function that returns a value, so the bytes
// written so far still come back.
Bytes Encode(const Value& v, const CustomTypes* types = nullptr) {
  Bytes out;
  ByteWriter w(out);
  EXPECT_TRUE(ValueCodec::Write(w, v, types));
  return out;
}
// True only when one whole value was read and nothing is left behind it, so trailing bytes count
// as failure too. The codec and the end check each refuse on their own.
bool Decode(const Bytes& b, Value& out, const CustomTypes* types = nullptr, DecodeLimits lim = {}) {
  ByteReader r(b.data(), b.size());
  return ValueCodec::Read(r, out, types, lim) && r.AtEnd();
}
}  // namespace

TEST(Wire, EveryKindComesBackExactlyAndWholeNumbersAndLengthsAreShort) {
  PropertyTable t;
  t.Set("n", std::int32_t{1});
  const std::vector<Value> values = {Value(),
                                     Value(true),
                                     Value(std::uint8_t{200}),
                                     Value(std::int16_t{-2}),
                                     Value(std::int32_t{0x01020304}),
                                     Value(std::int64_t{-5}),
                                     Value(std::numeric_limits<std::int64_t>::min()),
                                     Value(std::numeric_limits<std::int32_t>::max()),
                                     Value(std::numeric_limits<std::int16_t>::min()),
                                     Value(false),
                                     Value(1.5f),
                                     Value(-2.25),
                                     Value("grüß"),
                                     Value(Bytes{0, 255}),
                                     Value(glm::vec2(1, 2)),
                                     Value(glm::vec3(1, 2, 3)),
                                     Value(glm::quat(1, 0, 0, 0)),
                                     Value(Value::Array{Value(std::int32_t{1}), Value("x")}),
                                     Value(t)};
  // The kind is compared on its own, so an int16 of -2 that came back as an int32 of -2 fails here
  // whatever operator== makes of it.
  for (const Value& v : values) {
    Value back;
    ASSERT_TRUE(Decode(Encode(v), back)) << v.ToString();
    EXPECT_EQ(back, v) << v.ToString();
    EXPECT_EQ(back.Kind(), v.Kind());
  }
  // Whole numbers zigzagged: small magnitudes of either sign take a byte.
  EXPECT_EQ(Encode(Value(std::int32_t{1})), (Bytes{4, 2}));
  // Zigzag maps n >= 0 to 2n and n < 0 to -2n - 1, so 1 is sent as 2 and -1 as 1. The leading 4 is
  // the tag of a 32-bit int.
  EXPECT_EQ(Encode(Value(std::int32_t{-1})), (Bytes{4, 1}));
  // 300 zigzags to 600. Its low seven bits are 0x58, sent as 0xD8 with the continuation bit set,
  // and 600 >> 7 leaves 4 for the last byte.
  EXPECT_EQ(Encode(Value(std::int32_t{300})), (Bytes{4, 0xD8, 0x04}));
  EXPECT_EQ(Encode(Value(std::int16_t{-2})), (Bytes{3, 3}));
  // A bool is its tag alone; a float stays big-endian.
  EXPECT_EQ(Encode(Value(false)), (Bytes{1}));
  EXPECT_EQ(Encode(Value(true)), (Bytes{16}));
  EXPECT_EQ(Encode(Value(1.0f)), (Bytes{6, 0x3F, 0x80, 0, 0}));
  EXPECT_EQ(Encode(Value("ab")), (Bytes{8, 2, 'a', 'b'}));
  // Tag 13, a count of one, then the element with its own tag: the final 1 is the bool false, not
  // a number.
  EXPECT_EQ(Encode(Value(Value::Array{Value(false)})), (Bytes{13, 1, 1}));
}

TEST(Wire, CustomTypesCarryTheirLengthAndUnknownCodesStayBytes) {
  CustomTypes types;
  struct Snap {
    std::uint8_t b[3];
  };
  // The writer returns how many bytes it appended, and the reader gives nullopt to refuse a value.
  // The reader loop checks Ok() once at the end, which relies on a failed U8 leaving the reader
  // failed.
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
  // On the wire a custom value is tag 15, its type code, its length, then the bytes the writer
  // appended.
  const Bytes wire = Encode(types.Box(Snap{{7, 8, 9}}), &types);
  EXPECT_EQ(wire, (Bytes{15, 66, 3, 7, 8, 9}));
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
  // The 9 after the two announced bytes is there on purpose: a reader allowed past its length
  // would take it, fill all three fields and end exactly at the end of the input, so Decode would
  // succeed.
  EXPECT_FALSE(Decode(Bytes{15, 66, 2, 7, 8, 9}, bad, &types));
}

TEST(Wire, HostileCountsLengthsAndDepthsAreRefused) {
  Value v;
  // The numbers sit just past a limit or contradict what follows. 0x80 0x80 0x04 is 4 << 14 =
  // 65536, one more than 16 bits hold; 0xFF 0xFF 0x03 is 127 + 16256 + 49152 = 65535 elements;
  // 0x7F announces 127 characters where one is left. 0x80 0x00 spells zero in two bytes, so each
  // number has a single accepted form.
  const std::vector<Bytes> cases = {
      {},                                 // nothing
      {99},                               // unknown kind
      {4, 0x81},                          // a truncated int
      {4, 0x80, 0x00},                    // an int written longer than it needs
      {4, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // an int past 32 bits
      {3, 0x80, 0x80, 0x04},              // a short past 16 bits
      {8, 0x7F, 'a'},                     // a string longer than what is left
      {9, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F},  // a 4 GB byte array
      {13, 0xFF, 0xFF, 0x03, 0},          // 65535 elements announced, one byte left
      {14, 1, 1, 'k'},                    // a table entry without a value
  };
  // Skip gets a reader of its own and must refuse the same bytes as Read, though it produces no
  // value that could show the damage.
  for (const Bytes& b : cases) {
    EXPECT_FALSE(Decode(b, v)) << b.size();
    ByteReader r(b.data(), b.size());
    EXPECT_FALSE(ValueCodec::Skip(r, DecodeLimits{}));
  }
  // Twenty arrays, each holding just the next one, around a single one-byte value. The bytes are
  // well formed, so only the depth limit can refuse them: the default does, and 32 lets the same
  // bytes through.
  Bytes deep;
  for (int i = 0; i < 20; ++i) deep.insert(deep.end(), {13, 1});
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
  // The reading stream gives the values out one by one in the order written. Each Read moves on by
  // one even when the kind does not fit, so a wrong type does not shift the values after it.
  Stream r = Stream::ForReading(s.Values());
  EXPECT_TRUE(r.Read<bool>(false));
  EXPECT_EQ(r.Read<std::int32_t>(-1), -1);  // a double is not an int; consumed anyway
  EXPECT_EQ(r.Read().As<Value::Array>()->size(), 1u);
  EXPECT_TRUE(r.Read().IsNull());
  // Reset drops the values but not the direction, so the same stream can be written again next
  // turn.
  s.Reset();
  EXPECT_EQ(s.Count(), 0u);
  EXPECT_TRUE(s.IsWriting());
}

TEST(Wire, ATableFindsItsKeysInOrderWhetherSmallOrLargeAndThroughErasures) {
  // Small tables are searched in order, large ones hashed: the same answers
  // either side of the change and back.
  PropertyTable t;
  // Every key is looked up again after each insertion, so the switch from searching to hashing is
  // checked at whatever size it happens. The key not yet added must be absent on both sides of it.
  for (int n = 0; n < 40; ++n) {
    t.Set("k" + std::to_string(n), std::int32_t{n});
    for (int k = 0; k <= n; ++k) ASSERT_EQ(t.Get<std::int32_t>("k" + std::to_string(k), -1), k) << n;
    EXPECT_FALSE(t.Contains("k" + std::to_string(n + 1)));
  }
  t.Set("k3", std::int32_t{-3});  // replacing keeps the place
  EXPECT_EQ(t.Entries()[3].key, "k3");
  EXPECT_EQ(t.Size(), 40u);
  // Erases the odd keys from the back, leaving k0, k2 up to k38. Each erasure moves later entries,
  // so a stale index would show up in the lookups that follow.
  for (int n = 39; n >= 1; n -= 2) ASSERT_TRUE(t.Erase("k" + std::to_string(n)));
  EXPECT_EQ(t.Size(), 20u);
  for (int n = 0; n < 40; ++n) EXPECT_EQ(t.Contains("k" + std::to_string(n)), n % 2 == 0) << n;
  // k3 went with the odd keys, so this is the fallback 0 and not the -3 set earlier.
  EXPECT_EQ(t.Get<std::int32_t>("k3", 0), 0);
  EXPECT_EQ(t.Get<std::int32_t>("k38", 0), 38);
  // Takes k0, k4 up to k36, ten keys, from the twenty left. What remains is k2, k6 up to k38,
  // still in insertion order, so k2 is now first.
  for (int n = 0; n < 40; n += 4) ASSERT_TRUE(t.Erase("k" + std::to_string(n)));
  EXPECT_EQ(t.Size(), 10u);
  EXPECT_EQ(t.Entries().front().key, "k2");
  EXPECT_EQ(t.Get<std::int32_t>("k2", 0), 2);
  EXPECT_FALSE(t.Erase("k4"));
  PropertyTable copy = t;
  EXPECT_EQ(copy, t);
  // In a merge a null value removes its key, and a key the table lacks is added at the end.
  copy.Merge(PropertyTable{{"k2", Value()}, {"new", std::int32_t{1}}});
  EXPECT_FALSE(copy.Contains("k2"));
  EXPECT_EQ(copy.Entries().back().key, "new");
}

namespace {
// A custom type with only n on the wire. The padding makes the object big enough that its address
// can tell whether storage was reused.
struct Sample {
  std::int32_t n = 0;
  double pad[4] = {};  // larger than any small-object room
};
// Registers Sample under code 70 in four bytes, the fixed size of an I32, unlike the variable
// length of whole numbers sent as values. The returned 4 must match what the writer appends.
void RegisterSample(CustomTypes& types) {
  types.Register<Sample>(
      70,
      [](std::vector<std::uint8_t>& out, const Sample& s) -> std::uint16_t {
        ByteWriter(out).I32(s.n);
        return 4;
      },
      [](ByteReader& in, std::uint16_t) -> std::optional<Sample> {
        Sample s;
        s.n = in.I32();
        if (!in.Ok()) return std::nullopt;
        return s;
      });
}
// The n of the sample at place i. The value must hold an array and that element a Sample, since
// neither pointer is checked; a bad index throws from at().
std::int32_t SampleAt(const Value& array, std::size_t i) {
  return array.As<Value::Array>()->at(i).AsCustomObject<Sample>()->n;
}
}  // namespace

TEST(Wire, WhatAStreamWroteLastTurnIsReusedOnlyWhenNothingElseHoldsIt) {
  Stream s(true);
  // One turn of a stream that is reset and refilled: a bool at place 0 and an array of two samples
  // at place 1, numbered first and first + 1.
  auto turn = [&](std::int32_t first) {
    s.Reset();
    s.Write(true);
    Value::Array& samples = s.WriteArray();
    s.AppendCustom(samples, 70, Sample{first});
    s.AppendCustom(samples, 70, Sample{first + 1});
  };
  turn(1);
  // Kept for its address alone. After the next turn it is only compared, never read through.
  const CustomValue* before = s.Values()[1].As<Value::Array>()->at(0).AsCustom();
  turn(3);
  EXPECT_EQ(SampleAt(s.Values()[1], 0), 3);
  EXPECT_EQ(SampleAt(s.Values()[1], 1), 4);
  const Value::Array& array = *s.Values()[1].As<Value::Array>();
  // Either place may get the old object, since the order in which freed ones are handed out is not
  // part of the contract.
  EXPECT_TRUE(array[0].AsCustom() == before || array[1].AsCustom() == before);  // taken again
  // A copy kept by someone else keeps what it held.
  const Value kept = s.Values()[1];
  turn(5);
  // Reusing the objects kept still refers to would make these read 5 and 6.
  EXPECT_EQ(SampleAt(kept, 0), 3);
  EXPECT_EQ(SampleAt(kept, 1), 4);
  EXPECT_EQ(SampleAt(s.Values()[1], 0), 5);
  EXPECT_EQ(s.Count(), 2u);
}

TEST(Wire, ReadingIntoKeptValuesReplacesThemButNeverWhatOthersHold) {
  CustomTypes types;
  RegisterSample(types);
  // Encodes a bool followed by an array of count samples numbered upwards from first.
  auto encode = [&](std::int32_t first, std::size_t count) {
    Value::Array a;
    for (std::size_t i = 0; i < count; ++i)
      a.push_back(types.Box(Sample{first + static_cast<std::int32_t>(i)}));
    Bytes out;
    ByteWriter w(out);
    EXPECT_TRUE(ValueCodec::WriteArray(w, {Value(true), Value(std::move(a))}, &types));
    return out;
  };
  Value::Array into;
  // Every read goes into the same array, so each starts from what the one before left there.
  auto read = [&](const Bytes& b) {
    ByteReader r(b.data(), b.size());
    return ValueCodec::ReadArray(r, into, &types, {}) && r.AtEnd();
  };
  ASSERT_TRUE(read(encode(1, 2)));
  const Value held = into[1];
  ASSERT_TRUE(read(encode(10, 3)));
  ASSERT_EQ(into.size(), 2u);
  EXPECT_EQ(into[1].As<Value::Array>()->size(), 3u);
  EXPECT_EQ(SampleAt(into[1], 0), 10);
  EXPECT_EQ(SampleAt(into[1], 2), 12);
  // held was copied before the second read. Overwriting its samples in place would show 10 and 11
  // here.
  EXPECT_EQ(SampleAt(held, 0), 1);
  EXPECT_EQ(SampleAt(held, 1), 2);
  // Fewer values, other kinds, and null: what was there goes.
  ASSERT_TRUE(read(encode(20, 1)));
  EXPECT_EQ(into[1].As<Value::Array>()->size(), 1u);
  EXPECT_EQ(SampleAt(into[1], 0), 20);
  // One int in place of a bool and an array: the second value must go and the first change its
  // kind.
  Bytes other;
  ByteWriter w(other);
  ASSERT_TRUE(ValueCodec::WriteArray(w, {Value(std::int32_t{7})}, &types));
  ASSERT_TRUE(read(other));
  ASSERT_EQ(into.size(), 1u);
  EXPECT_EQ(into[0].Get<std::int32_t>(0), 7);
  // A lone 0 byte is accepted where an array is expected, and leaves the target empty rather than
  // untouched.
  ASSERT_TRUE(read(Bytes{0}));
  EXPECT_TRUE(into.empty());
}

TEST(Wire, ByteStringsWrittenOrReadEveryTurnTakeTheRoomOfTheLastTurns) {
  Stream s(true);
  // Writes an int and then size bytes counting up from first, and returns where those bytes are
  // stored. The tests compare that address to see whether the storage was kept.
  auto turn = [&](std::uint8_t first, std::size_t size) {
    s.Reset();
    s.Write(std::int32_t{1});
    Bytes& b = s.WriteBytes();
    EXPECT_TRUE(b.empty()) << "a byte string taken again starts empty";
    for (std::size_t i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(first + i));
    return b.data();
  };
  const std::uint8_t* room = turn(1, 40);
  // Thirty bytes fit in the room made for forty, so nothing is allocated anew. The last byte is 9
  // + 29 = 38.
  EXPECT_EQ(turn(9, 30), room);
  EXPECT_EQ(s.Values()[1].As<Bytes>()->size(), 30u);
  EXPECT_EQ(s.Values()[1].As<Bytes>()->at(29), 38);

  // Shipped as one array value and taken back: the same values, the same room.
  Value shipped = s.ShipValues();
  ASSERT_NE(shipped.As<Value::Array>(), nullptr);
  // The values are moved into the shipped array, not copied, so the bytes stay at the same
  // address.
  EXPECT_EQ(shipped.As<Value::Array>()->at(1).As<Bytes>()->data(), room);
  Bytes encoded;
  ByteWriter w(encoded);
  ASSERT_TRUE(ValueCodec::Write(w, shipped, nullptr));
  // Encoding only reads the shipped value, so it can be given back afterwards. TakeBack moves the
  // values into the stream and leaves the caller's value null.
  s.TakeBack(shipped);
  EXPECT_TRUE(shipped.IsNull());
  ASSERT_EQ(s.Count(), 2u);
  EXPECT_EQ(s.Values()[1].As<Bytes>()->data(), room);
  EXPECT_EQ(turn(3, 2), room);

  // Read over what the last read left: the bytes land in its room.
  Value into;
  auto read = [&](const Bytes& b) {
    ByteReader r(b.data(), b.size());
    return ValueCodec::Read(r, into, nullptr, {}) && r.AtEnd();
  };
  ASSERT_TRUE(read(encoded));
  const std::uint8_t* readRoom = into.As<Value::Array>()->at(1).As<Bytes>()->data();
  Bytes shorter;
  ByteWriter sw(shorter);
  // WriteArray's output is read by the plain Read here, so it must be a complete array value, tag
  // included.
  ASSERT_TRUE(ValueCodec::WriteArray(sw, {Value(std::int32_t{2}), Value(Bytes{7, 8, 9})}, nullptr));
  ASSERT_TRUE(read(shorter));
  const Bytes* got = into.As<Value::Array>()->at(1).As<Bytes>();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(*got, (Bytes{7, 8, 9}));
  EXPECT_EQ(got->data(), readRoom);
  // Longer bytes than the room held take room to grow into: a little
  // longer still next turn lands in the same room, and reads exactly.
  auto readBytes = [&](std::size_t size) {
    // The pointer returned leads into the kept value and is good only until the next read, which
    // may move or replace the bytes.
    Bytes encodedBytes;
    ByteWriter bw(encodedBytes);
    EXPECT_TRUE(ValueCodec::WriteArray(bw, {Value(std::int32_t{2}), Value(Bytes(size, 0x5a))}, nullptr));
    EXPECT_TRUE(read(encodedBytes));
    return into.As<Value::Array>()->at(1).As<Bytes>();
  };
  // A hundred bytes do not fit where three and thirty did, so the room grows. It must grow by at
  // least twenty more than asked for the 120 bytes of the next read to land at the same address.
  const std::uint8_t* grown = readBytes(100)->data();
  const Bytes* longer = readBytes(120);
  EXPECT_EQ(longer->data(), grown);
  EXPECT_EQ(*longer, Bytes(120, 0x5a));
  // A short read after a long one must leave no tail of the old bytes.
  EXPECT_EQ(*readBytes(3), Bytes(3, 0x5a));
  // Where the last read held another kind, the bytes still read.
  Bytes swapped;
  // The kinds trade places: the bytes arrive where an int was, and the int where bytes were.
  ByteWriter xw(swapped);
  ASSERT_TRUE(ValueCodec::WriteArray(xw, {Value(Bytes{5}), Value(std::int32_t{4})}, nullptr));
  ASSERT_TRUE(read(swapped));
  EXPECT_EQ(*into.As<Value::Array>()->at(0).As<Bytes>(), (Bytes{5}));
  EXPECT_EQ(into.As<Value::Array>()->at(1).Get<std::int32_t>(0), 4);
}

TEST(Wire, BytesWrittenInPlaceKeepTheirRoomAndAnotherKindBecomesEmptyBytes) {
  Value v(std::int32_t{3});
  Bytes& first = v.BytesInPlace();
  EXPECT_TRUE(first.empty());
  first.assign(40, 1);
  const std::uint8_t* room = first.data();
  Bytes& again = v.BytesInPlace();
  // Unlike WriteBytes on a stream, BytesInPlace does not clear bytes already held, so the caller
  // must assign or clear them itself.
  EXPECT_EQ(again.size(), 40u) << "held bytes are handed over as they stand";
  again.assign(30, 2);
  EXPECT_EQ(v.As<Bytes>()->data(), room);
  EXPECT_EQ(v, Value(Bytes(30, 2)));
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
  // A comparison with a property the room lacks is neither true nor false. NOT leaves it so, and a
  // filter that ends that way does not match, but OR with a true side still does. Numbers compare
  // across kinds, as b, a uint8, does with 4, and a doubled quote inside a quoted string stands
  // for one.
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
  // Each text breaks the grammar in one place: something after a full filter, a missing side, an
  // unbalanced bracket, an unknown operator, a number past 64 bits or a string left open.
  const char* bad[] = {
      "C0 = 1; DROP TABLE rooms",     "C0 = ",      "= 1",        "(C0 = 1", "C0 = 1)", "C0 LIKE 'x'",
      "C0 = 99999999999999999999999", "C0 = 'open", "C0 = 1 AND",
  };
  for (const char* f : bad) EXPECT_FALSE(LobbyFilter::Parse(f).has_value()) << f;
  // Brackets balanced forty deep in only 86 characters, so nesting is the sole reason to refuse.
  // The error text is checked to make sure that was the reason given.
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "(";
  deep += "C0 = 1";
  for (int i = 0; i < 40; ++i) deep += ")";
  std::string error;
  EXPECT_FALSE(LobbyFilter::Parse(deep, &error).has_value());
  EXPECT_NE(error.find("deep"), std::string::npos);
  // Blanks alone are harmless, as the blank filter above shows, so these 606 characters are
  // refused for their length.
  EXPECT_FALSE(LobbyFilter::Parse(std::string(600, ' ') + "C0 = 1").has_value());
  // 101 comparisons in 1006 characters, which is also longer than the text refused just above.
  std::string many = "C0 = 1";
  for (int i = 0; i < 100; ++i) many += " OR C0 = 1";
  EXPECT_FALSE(LobbyFilter::Parse(many).has_value());
}
