// Every message of the room protocol: written and read back through the one
// serialiser both ends use, refused when cut short, padded or over a limit.
#include <gtest/gtest.h>

#include <functional>

#include "rooms/messages/Messages.hpp"

using namespace rooms;

namespace {

const WireLimits kLimits;
const DecodeLimits kDecode;
const msg::Codec kCodec{kLimits, nullptr, kDecode};

PropertyTable Props() {
  PropertyTable t;
  t.Set("score", std::int32_t{42});
  t.Set("name", std::string("ann"));
  return t;
}

// An encoded array of two values, as a call's arguments or a view's update.
const Bytes& ArrayBytes() {
  static const Bytes bytes = [] {
    Bytes out;
    ByteWriter w(out);
    ValueCodec::WriteArray(w, Value::Array{Value(std::int32_t{7}), Value(std::string("x"))}, nullptr);
    return out;
  }();
  return bytes;
}
wire::Encoded EncodedArray() { return {ArrayBytes().data(), ArrayBytes().size()}; }

struct Case {
  const char* name;
  // Writes the message; reads each given body back and writes that again.
  std::function<Bytes()> write;
  std::function<bool(const std::uint8_t*, std::size_t, Bytes&)> reread;
};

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

TEST(Protocol, EveryMessageReadsBackToTheSameBytesAndRefusesACutOrPaddedBody) {
  for (const Case& c : AllMessages()) {
    SCOPED_TRACE(c.name);
    const Bytes framed = c.write();
    ASSERT_GE(framed.size(), 3u);
    protocol::PacketParser parser(framed.data(), framed.size());
    protocol::Msg kind;
    ByteReader body;
    ASSERT_TRUE(parser.Next(kind, body));
    const std::uint8_t* start = body.Cursor();
    const std::size_t size = body.Remaining();
    ASSERT_EQ(size + 3, framed.size());

    Bytes again;
    ASSERT_TRUE(c.reread(start, size, again));
    EXPECT_EQ(again, framed);

    for (std::size_t cut = 0; cut < size; ++cut) {
      Bytes unused;
      EXPECT_FALSE(c.reread(start, cut, unused)) << "cut to " << cut << " of " << size;
    }
    Bytes padded(start, start + size);
    padded.push_back(0);
    Bytes unused;
    EXPECT_FALSE(c.reread(padded.data(), padded.size(), unused));
  }
}

TEST(Protocol, AFieldOverItsSharedLimitIsNotWrittenAndLeavesThePacketAsItWas) {
  Bytes out = {1, 2, 3};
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
