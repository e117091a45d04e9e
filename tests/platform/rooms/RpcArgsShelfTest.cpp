/*
 * Checks that RpcArgsShelf lends a method the same argument array again, so string memory is
 * reused, and that the number of such arrays stays bounded. Receive encodes a call and decodes it
 * into a lent array; StringRoom borrows that array again to look at its string's buffer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rooms/ByteReader.hpp"
#include "rooms/ByteWriter.hpp"
#include "rooms/RpcArgsShelf.hpp"
#include "rooms/ValueCodec.hpp"

namespace rooms {
namespace {

// A call's arguments as they come off the wire, decoded into the method's array.
void Receive(RpcArgsShelf& shelf, std::string_view method, const Value::Array& sent) {
  std::vector<std::uint8_t> bytes;
  ByteWriter w(bytes);
  ASSERT_TRUE(ValueCodec::WriteArray(w, sent, nullptr));
  RpcArgsShelf::Lent lent = shelf.Take(method);
  ByteReader r(bytes.data(), bytes.size());
  ASSERT_TRUE(ValueCodec::ReadArray(r, lent.args, nullptr, DecodeLimits{}));
  // Equality also shows that no value from the method's previous call is left over.
  EXPECT_EQ(lent.args, sent);
  shelf.GiveBack(lent);
}

// The pointer serves only for comparing addresses; it is null if the first argument is missing or
// not a string.
const char* StringRoom(RpcArgsShelf& shelf, std::string_view method) {
  RpcArgsShelf::Lent lent = shelf.Take(method);
  const Value::Array& args = lent.args;
  const char* room = args.empty() || !args[0].As<std::string>() ? nullptr : args[0].As<std::string>()->data();
  shelf.GiveBack(lent);
  return room;
}

TEST(RpcArgsShelfTest, AMethodsStringIsReadIntoTheRoomOfItsLastCallWhateverCameBetween) {
  RpcArgsShelf shelf;
  Receive(shelf, "SpawnPack", {Value("a pack type name too long to sit inline"), Value(3)});
  const char* room = StringRoom(shelf, "SpawnPack");
  ASSERT_NE(room, nullptr);
  Receive(shelf, "Hit", {Value(7), Value(1.5f)});
  // At 33 characters this fits the buffer made for the earlier 39, so the address can stay the
  // same.
  Receive(shelf, "SpawnPack", {Value("another pack type name, no longer"), Value(4)});
  EXPECT_EQ(StringRoom(shelf, "SpawnPack"), room);
}

TEST(RpcArgsShelfTest, MethodsPastTheLimitShareOneArrayAndStillDecode) {
  RpcArgsShelf shelf;
  for (std::size_t i = 0; i < 3 * RpcArgsShelf::kOwnArrays; ++i)
    Receive(shelf, "Method" + std::to_string(i), {Value(static_cast<std::int32_t>(i)), Value("x")});
  EXPECT_EQ(shelf.OwnArrays(), RpcArgsShelf::kOwnArrays) << "names off the wire do not grow it without end";
  Receive(shelf, "Method0", {Value("still its own"), Value(1)});
  Receive(shelf, "Method1000", {Value(2)});
}

}  // namespace
}  // namespace rooms
