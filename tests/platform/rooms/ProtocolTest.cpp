// Every message of the room protocol: written and read back through the one
// serialiser both ends use, refused when cut short, padded or over a limit.
#include <gtest/gtest.h>

#include <functional>

#include "rooms/messages/Messages.hpp"

using namespace rooms;

namespace {

const WireLimits kLimits;
const DecodeLimits kDecode;
// Objects in one file are initialised in the order they are defined, so both limits have to stay
// above the codec built from them. The null stands where custom types would go: these tests use
// built-in values only.
const msg::Codec kCodec{kLimits, nullptr, kDecode};

PropertyTable Props() {
  PropertyTable t;
  t.Set("score", std::int32_t{42});
  t.Set("name", std::string("ann"));
  return t;
}

// An encoded array of two values, as a call's arguments or a view's update.
const Bytes& ArrayBytes() {
  // Encoded once, on the first call, and kept until the program ends, so pointers into the buffer
  // stay valid.
  static const Bytes bytes = [] {
    Bytes out;
    ByteWriter w(out);
    ValueCodec::WriteArray(w, Value::Array{Value(std::int32_t{7}), Value(std::string("x"))}, nullptr);
    return out;
  }();
  return bytes;
}
// Hands out a pointer and a size, not a buffer of its own. Pointing it at a local Bytes instead
// would leave the messages in the table with a dangling pointer once that function returned.
wire::Encoded EncodedArray() { return {ArrayBytes().data(), ArrayBytes().size()}; }

// Hides the message type behind two functions, so that one loop can put every message through the
// same checks.
struct Case {
  const char* name;
  // Writes the message; reads each given body back and writes that again.
  std::function<Bytes()> write;
  // False when the body is refused or the message read from it can't be written again. The bytes
  // in the last argument mean something only when it returns true.
  std::function<bool(const std::uint8_t*, std::size_t, Bytes&)> reread;
};

// The message is copied into the writing function, so a temporary may be passed in. The reading
// function captures nothing: it knows M from the template and starts from a fresh M, which must be
// default constructible, so no value can leak over from the original.
template <class M>
Case Make(const char* name, M m) {
  return {name,
          [m] {
            Bytes out;
            EXPECT_TRUE(msg::Write(out, m, kCodec));
            return out;
          },
          [](const std::uint8_t* body, std::size_t size, Bytes& again) {
            ByteReader r(body, size);
            M back;
            return msg::Read(r, back, kCodec) && msg::Write(again, back, kCodec);
          }};
}

// One filled-in sample for each message. Fields get values other than their likely defaults where
// possible, since a field lost on the way shows only if the second writing differs from the first.
// A new message needs a line here to be covered by the test below.
std::vector<Case> AllMessages() {
  msg::PropsUpdate update{Props(), true, Props()};
  msg::JoinedRoom joined;
  joined.created = 1;
  joined.name = "room";
  joined.localActor = 2;
  joined.master = 1;
  joined.maxPlayers = 8;
  joined.open = joined.visible = 1;
  joined.props = Props();
  joined.lobbyKeys = {"score"};
  joined.players = {{1, "u1", "one", Props()}, {2, "u2", "two", {}}};
  joined.rejoinToken = "tok";
  return {
      Make("Hello", msg::Hello{protocol::kVersion, "1.0", "user", "nick"}),
      Make("Ping", msg::Ping{1.5}),
      Make("Bye", msg::Bye{}),
      Make("Welcome", msg::Welcome{10.0, "eu", "user"}),
      Make("Pong", msg::Pong{1.5, 12.0}),
      Make("Refused", msg::Refused{3, "full"}),
      Make("OpFailed", msg::OpFailed{protocol::Msg::JoinRoom, -2, "no such room"}),
      Make("JoinLobby", msg::JoinLobby{"main", protocol::LobbyType::Sql}),
      Make("LeaveLobby", msg::LeaveLobby{}),
      Make("LobbyJoined", msg::LobbyJoined{"main"}),
      Make("LobbyLeft", msg::LobbyLeft{}),
      Make("RoomList", msg::RoomList{{{"a", 1, 4, 1, Props()}, {"b", 0, 2, 0, {}}}}),
      Make("JoinRandom", msg::JoinRandom{"main", protocol::LobbyType::Sql, "C0 = 1", 4,
                                         protocol::Matchmaking::Serial, Props()}),
      Make("CreateRoom",
           msg::CreateRoom{
               "room", "main", protocol::LobbyType::Default, 4, 3, 5000, Props(), {"score"}, Props()}),
      Make("JoinRoom", msg::JoinRoom{"room", Props(), "tok"}),
      Make("LeaveRoom", msg::LeaveRoom{1}),
      Make("SetRoomFlags", msg::SetRoomFlags{2, false, true}),
      Make("JoinedRoom", joined),
      Make("PlayerEntered", msg::PlayerEntered{{3, "u3", "three", Props()}}),
      Make("PlayerLeft", msg::PlayerLeft{3, 1}),
      Make("MasterChanged", msg::MasterChanged{2}),
      Make("RoomFlagsChanged", msg::RoomFlagsChanged{1, 0}),
      Make("LeftRoom", msg::LeftRoom{}),
      Make("SetRoomProps", msg::SetRoomProps{update}),
      Make("SetPlayerProps", msg::SetPlayerProps{2, {Props(), false, {}}}),
      Make("RoomPropsChanged", msg::RoomPropsChanged{1, Props()}),
      Make("PlayerPropsChanged", msg::PlayerPropsChanged{1, 2, Props()}),
      Make("Rpc", msg::Rpc{1001, "Say", protocol::RpcTarget::Player, 2, protocol::kRpcIgnoreGroups, 3,
                           EncodedArray()}),
      Make("RpcCall", msg::RpcCall{1, 1001, "Say", 3.25, EncodedArray()}),
      Make("RaiseEvent", msg::RaiseEvent{9, protocol::Receivers::Actors, 0, {2, 3}, EncodedArray()}),
      Make("Event", msg::Event{9, 1, EncodedArray()}),
      Make("ChangeGroups", msg::ChangeGroups{1, {4, 5}, {6}}),
      Make("Serialize", msg::SerializeViews{2.0, {{1001, 0, EncodedArray()}, {1002, 1, EncodedArray()}}}),
      Make("SerializeData", msg::SerializeData{1, 2.0, {{1001, 0, EncodedArray()}}}),
      Make("SetViewOwner", msg::SetViewOwner{1001, 2}),
      Make("RequestOwnership", msg::RequestOwnership{1001}),
      Make("OwnerChanged", msg::OwnerChanged{1001, 2, 1}),
      Make("OwnershipRequested", msg::OwnershipRequested{1001, 2}),
  };
}

}  // namespace

// Compares bytes rather than fields, so the message types need no equality operator: write, read,
// write again, and both results must match.
TEST(Protocol, EveryMessageReadsBackToTheSameBytesAndRefusesACutOrPaddedBody) {
  for (const Case& c : AllMessages()) {
    SCOPED_TRACE(c.name);
    const Bytes framed = c.write();
    // The smallest frame is a kind byte and a one-byte length, which is all that a message without
    // fields such as Bye takes.
    ASSERT_GE(framed.size(), 2u);
    protocol::PacketParser parser(framed.data(), framed.size());
    protocol::Msg kind;
    ByteReader body;
    ASSERT_TRUE(parser.Next(kind, body));
    // Taken before anything is read, as reading would move the cursor. The pointer leads into
    // framed, which has to stay alive and unchanged for the checks below.
    const std::uint8_t* start = body.Cursor();
    const std::size_t size = body.Remaining();
    ASSERT_EQ(protocol::FramedSize(size), framed.size());

    Bytes again;
    ASSERT_TRUE(c.reread(start, size, again));
    EXPECT_EQ(again, framed);

    // Tries each shorter length down to zero. For a message with an empty body the loop does not
    // run at all.
    for (std::size_t cut = 0; cut < size; ++cut) {
      Bytes unused;
      EXPECT_FALSE(c.reread(start, cut, unused)) << "cut to " << cut << " of " << size;
    }
    Bytes padded(start, start + size);
    // One extra byte is enough: a reader has to use up its body exactly, not merely find all its
    // fields in it.
    padded.push_back(0);
    Bytes unused;
    EXPECT_FALSE(c.reread(padded.data(), padded.size(), unused));
  }
}

TEST(Protocol, AFieldOverItsSharedLimitIsNotWrittenAndLeavesThePacketAsItWas) {
  // The three bytes play the part of messages already in the packet. A refused write may have
  // begun to append, and must take all of that back.
  Bytes out = {1, 2, 3};
  // One character over, so a comparison that is off by one would show. The exact limit is tried at
  // the end.
  const std::string longName(kLimits.maxName + 1, 'n');
  EXPECT_FALSE(msg::Write(out, msg::JoinRoom{longName, {}, ""}, kCodec));
  EXPECT_FALSE(
      msg::Write(out, msg::JoinRandom{"", {}, std::string(kLimits.maxFilter + 1, 'f'), 0, {}, {}}, kCodec));
  msg::RaiseEvent tooMany{1, protocol::Receivers::Actors, 0, {}, EncodedArray()};
  tooMany.targets.assign(kLimits.maxEventTargets + 1, 2);
  EXPECT_FALSE(msg::Write(out, tooMany, kCodec));
  EXPECT_EQ(out, (Bytes{1, 2, 3}));
  // At the limit it goes.
  EXPECT_TRUE(msg::Write(out, msg::JoinRoom{std::string(kLimits.maxName, 'n'), {}, ""}, kCodec));
}

TEST(Protocol, LengthsGrowWithTheBodyAndABrokenLengthBreaksThePacket) {
  // Bodies under 128 bytes frame with a one-byte length, longer ones with
  // more; every one reads back whole, the messages after it too.
  for (std::size_t textSize : {0u, 100u, 126u, 127u, 200u, 1000u}) {
    SCOPED_TRACE(textSize);
    Bytes out;
    const msg::OpFailed failed{protocol::Msg::JoinRoom, -2, std::string(textSize, 't')};
    ASSERT_TRUE(msg::Write(out, failed, kCodec));
    ASSERT_TRUE(msg::Write(out, msg::MasterChanged{300}, kCodec));
    // One byte for the operation, two for the code, then the text with its length. A text of 100
    // gives 104, still a one-byte frame length; a text of 126 gives 1 + 2 + 1 + 126 = 130, which
    // needs two.
    const std::size_t body = 1 + 2 + ByteWriter::VarintSize(textSize) + textSize;
    EXPECT_EQ(out.size(), protocol::FramedSize(body) + protocol::FramedSize(2));
    protocol::PacketParser parser(out.data(), out.size());
    protocol::Msg kind;
    ByteReader r;
    ASSERT_TRUE(parser.Next(kind, r));
    msg::OpFailed back;
    ASSERT_TRUE(msg::Read(r, back, kCodec));
    EXPECT_EQ(back.message.size(), textSize);
    // The second message is found only if the first frame's length was exact, whatever number of
    // bytes that length took.
    ASSERT_TRUE(parser.Next(kind, r));
    msg::MasterChanged master;
    ASSERT_TRUE(msg::Read(r, master, kCodec));
    EXPECT_EQ(master.actor, 300);
    // Next returns false both at the end and on damage; Broken() is what tells the two apart.
    EXPECT_FALSE(parser.Next(kind, r));
    EXPECT_FALSE(parser.Broken());
  }
  // A length past the end, one that never ends, or one past the largest body.
  for (const Bytes& broken :
       {Bytes{74, 5, 1}, Bytes{74, 0x80, 0x80, 0x80, 0x01}, Bytes{74, 0x80, 0x80, 0x04}}) {
    // The first packet claims 5 body bytes and has 1. The last one's length reads as 4 * 128 * 128
    // = 65536.
    protocol::PacketParser parser(broken.data(), broken.size());
    protocol::Msg kind;
    ByteReader r;
    EXPECT_FALSE(parser.Next(kind, r));
    EXPECT_TRUE(parser.Broken());
  }
}

TEST(Protocol, AViewUpdateCostsItsValuesAndAFewBytes) {
  // What a receiver of views pays besides the values themselves: a few bytes
  // for the message, one to four for each update.
  msg::SerializeData data{3, 1234.5, {{3001, 2, EncodedArray()}, {120, 0, EncodedArray()}}};
  Bytes out;
  ASSERT_TRUE(msg::Write(out, data, kCodec));
  const std::size_t values = 2 * ArrayBytes().size();
  // Up to four bytes for each update and eight for the message make 16 bytes on top of the values.
  EXPECT_LE(out.size(), values + 2 + 1 + 4 + 1 + 2 * (2 + 1 + 1));  // framing, sender, time, count
  // The size worked out in advance, from the number of updates and the sum of their wire sizes,
  // must equal what was really written.
  EXPECT_EQ(out.size(), data.FramedSize(2, data.updates[0].WireSize() + data.updates[1].WireSize()));
  // Skips the kind and a one-byte length by hand, which is right only while the body stays under
  // 128 bytes. Larger sample values would need the parser here.
  ByteReader r(out.data() + 2, out.size() - 2);
  msg::SerializeData back;
  ASSERT_TRUE(msg::Read(r, back, kCodec));
  // 1234.5 s is a whole number of milliseconds, 1234500, so comparing doubles exactly is fine
  // here. A time with a finer fraction would not come back equal.
  EXPECT_EQ(back.sentTime, 1234.5);  // to the millisecond
  EXPECT_EQ(back.updates[1].view, 120);
}
