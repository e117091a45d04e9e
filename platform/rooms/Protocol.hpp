#pragma once
#include <cstdint>
#include <vector>

#include "rooms/ByteReader.hpp"
#include "rooms/ByteWriter.hpp"

namespace rooms {

// The messages between a client and a server. A packet is one or more
// messages, each framed as  u8 kind, varint length, length bytes of body ;
// counts, lengths and whole numbers are varints (signed ones zigzagged, see
// ByteWriter), other multi-byte numbers big-endian. The
// message is the unit: a body that does not parse exactly (short, long, a
// bad count or kind) drops that message alone, counted as malformed, and
// the others of its packet are still applied; framing that breaks (a length
// past the end) drops the rest of the packet from there.
namespace protocol {

constexpr std::uint16_t kVersion = 3;
constexpr std::size_t kMaxPacket = 60000;  // a batch is flushed before it grows past this
// The largest body of one message.
constexpr std::size_t kMaxBody = 0xFFFF;
// The bytes of a message with a body of `body` bytes: its kind, its
// length and the body.
constexpr std::size_t FramedSize(std::size_t body) { return 1 + ByteWriter::VarintSize(body) + body; }
// The largest packet either end ever sends: one message of the longest body
// alone (a batch is cut before kMaxPacket). Transports refuse anything larger.
constexpr std::size_t kMaxWirePacket = FramedSize(kMaxBody);
// Unreliable batches stay within one datagram: a lost fragment would lose
// the whole batch, and a fragmented one is not sent unreliably at all.
constexpr std::size_t kMaxUnreliablePacket = 1200;
constexpr std::int32_t kViewIdsPerActor = 1000;

enum class Msg : std::uint8_t {
  // client -> server
  Hello = 1,       // u16 protocol, str gameVersion, str userId, str nickname
  Ping = 2,        // f64 clientTime
  JoinLobby = 3,   // str lobby, u8 lobbyType
  LeaveLobby = 4,  //
  CreateRoom = 5,  // str name, str lobby, u8 lobbyType, RoomOptions, table playerProps
  JoinRoom = 6,    // str name, table playerProps, str rejoinToken
  JoinRandom =
      7,  // str lobby, u8 lobbyType, str filter, u8 expectedMaxPlayers, u8 matchmaking, table playerProps
  LeaveRoom = 8,          // u8 willComeBack
  SetRoomProps = 9,       // table props, u8 hasExpected, [table expected]
  SetPlayerProps = 10,    // i32 actor, table props, u8 hasExpected, [table expected]
  SetRoomFlags = 11,      // u8 which (1 open, 2 visible), u8 open, u8 visible
  Rpc = 12,               // i32 view, str method, u8 target, i32 targetActor, u8 flags, u8 group, value args
  RaiseEvent = 13,        // u8 code, u8 receivers, u8 group, u16 n, n x i32 actor, value content
  Serialize = 14,         // f64 sentTime, u16 n, n x (i32 view, u8 group, u16 length, value array)
  ChangeGroups = 15,      // u8 flags (1 remove all, 2 add all), u16 n, n x u8, u16 m, m x u8
  SetViewOwner = 16,      // i32 view, i32 owner
  RequestOwnership = 17,  // i32 view
  Bye = 18,               //
  SetNickname = 19,       // str nickname

  // server -> client
  Welcome = 64,      // f64 serverTime, str region, str userId
  Pong = 65,         // f64 clientTime, f64 serverTime
  Refused = 66,      // u8 DisconnectCause, str message (the server then disconnects)
  LobbyJoined = 67,  // str lobby
  LobbyLeft = 68,    //
  RoomList = 69,     // u16 n, n x (str name, u8 players, u8 maxPlayers, u8 open, table lobbyProps)
  OpFailed = 70,     // u8 Msg of the request, i16 code, str message
  JoinedRoom = 71,   // u8 created, str name, i32 localActor, i32 master, u8 maxPlayers, u8 open, u8 visible,
                     // table props, u16 k, k x str lobbyKey, u16 n, n x Player, str rejoinToken
  PlayerEntered = 72,       // Player
  PlayerLeft = 73,          // i32 actor, u8 inactive
  MasterChanged = 74,       // i32 actor
  RoomPropsChanged = 75,    // i32 sender, table changed
  PlayerPropsChanged = 76,  // i32 sender, i32 target, table changed
  RoomFlagsChanged = 77,    // u8 open, u8 visible
  RpcCall = 78,             // i32 sender, i32 view, str method, f64 sentTime, value args
  Event = 79,               // u8 code, i32 sender, value content
  SerializeData = 80,  // i32 sender, f64 sentTime, u16 n, n x (i32 view, u8 group, u16 length, value array)
  OwnerChanged = 81,   // i32 view, i32 owner, i32 previous
  OwnershipRequested = 82,  // i32 view, i32 requester
  LeftRoom = 83,            //
  NicknameChanged = 84,     // i32 actor, str nickname
};
// Player: i32 actor, str userId, str nickname, table props

enum class RpcTarget : std::uint8_t { All = 0, Others = 1, MasterClient = 2, AllViaServer = 3, Player = 4 };
enum class Receivers : std::uint8_t { Others = 0, All = 1, MasterClient = 2, Actors = 3 };
enum class LobbyType : std::uint8_t { Default = 0, Sql = 1 };
enum class Matchmaking : std::uint8_t { FillRoom = 0, Serial = 1, Random = 2 };

constexpr std::uint8_t kRpcIgnoreGroups = 1;

// Appends framed messages to a packet buffer.
class PacketBuilder {
 public:
  explicit PacketBuilder(std::vector<std::uint8_t>& buffer) : w_(buffer) {}
  // Starts a message; returns where its length goes.
  std::size_t Begin(Msg kind) {
    w_.U8(static_cast<std::uint8_t>(kind));
    return w_.PlaceholderVarint();
  }
  // Ends the message begun at `at`; false (and the message removed) when
  // its body grew past kMaxBody.
  bool End(std::size_t at) {
    const std::size_t body = w_.Size() - at - 1;
    if (body > kMaxBody) {
      w_.Buffer().resize(at - 1);
      return false;
    }
    w_.PatchVarint(at, body);
    return true;
  }
  ByteWriter& W() { return w_; }

 private:
  ByteWriter w_;
};

// Walks the messages of a received packet.
class PacketParser {
 public:
  PacketParser(const std::uint8_t* data, std::size_t size) : r_(data, size) {}
  // The next message; false at the end or when the framing is broken
  // (then Broken() is true).
  bool Next(Msg& kind, ByteReader& body) {
    if (r_.AtEnd()) return false;
    const std::uint8_t k = r_.U8();
    const std::uint64_t n = r_.Varint(3);
    if (n > kMaxBody) r_.Fail();
    const std::uint8_t* p = r_.Take(static_cast<std::size_t>(n));
    if (!r_.Ok()) {
      broken_ = true;
      return false;
    }
    kind = static_cast<Msg>(k);
    body = ByteReader(p, static_cast<std::size_t>(n));
    return true;
  }
  bool Broken() const { return broken_; }
  // Where the next message starts.
  std::size_t Position() const { return r_.Position(); }

 private:
  ByteReader r_;
  bool broken_ = false;
};

}  // namespace protocol
}  // namespace rooms
