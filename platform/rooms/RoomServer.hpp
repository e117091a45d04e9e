#pragma once
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "rooms/ConnectedUsers.hpp"
#include "rooms/CustomTypeForm.hpp"
#include "rooms/DisconnectCause.hpp"
#include "rooms/LogBudget.hpp"
#include "rooms/PropertyTable.hpp"
#include "rooms/Protocol.hpp"
#include "rooms/Transport.hpp"
#include "rooms/ValueCodec.hpp"
#include "rooms/messages/Messages.hpp"

namespace rooms {

// Everything a server is made from; each member has a usable default.
struct ServerDef {
  std::string region = "eu";
  // Room names, guest ids and random matchmaking. None: drawn from the
  // operating system's random source, so no two servers hand out the same
  // sequence; tests give one to repeat a run.
  std::optional<std::uint64_t> seed;
  double serverTimeOffset = 1000;  // server time = transport clock + this
  // Limits.
  std::size_t maxPeers = 5000;  // concurrent users; more are refused
  std::size_t maxRooms = 10000;
  int maxPlayersPerRoom = 64;  // a room asking for more (or 0) gets this
  std::size_t maxRoomProperties = 4096;
  std::size_t maxPlayerProperties = 256;
  // Encoded size of all of a room's properties, and of a player's. Whatever
  // these allow, a write is refused that would make the room's state (its
  // properties and all its players') more than the one message that carries
  // it to a joining player.
  std::size_t maxRoomPropertyBytes = 60000;
  std::size_t maxPlayerPropertyBytes = 16 * 1024;
  WireLimits wire;  // names, keys, filters, targets: the same as the clients'
  std::size_t maxRoomListEntries = 200;
  // Time.
  double peerTimeout = 10.0;       // silent this long: dropped
  double helloTimeout = 5.0;       // connected without a handshake this long: dropped
  double defaultPlayerTtl = 60.0;  // a dropped player may rejoin for this long
  double maxPlayerTtl = 300.0;     // and never longer, whatever the room asked
  // Seats one connection may leave kept for its return, and the bytes of
  // player properties they may keep; past either a leaving player is let go.
  std::size_t maxKeptSeatsPerPeer = 4;
  std::size_t maxKeptBytesPerPeer = 64 * 1024;
  double roomListInterval = 1.0;
  // Abuse.
  double messagesPerSecond = 2000;  // token bucket per peer
  double messageBurst = 4000;
  double bytesPerSecond = 256 * 1024;  // and one for the bytes it sends
  double byteBurst = 512 * 1024;
  int refusalLogLines = 10;  // lines that refusals may log within each window
  double refusalLogWindow = 10.0;
  int malformedLimit = 8;  // malformed packets within the window: disconnected
  double malformedWindow = 10.0;
  int rateStrikeLimit = 500;  // messages refused by the rate limit within the window
  std::size_t maxEventsPerUpdate = 20000;
  // Filter terms one random join may evaluate over all the rooms it looks
  // at; the search stops there.
  std::size_t maxJoinRandomWork = 50000;
  // A random join that finds no open room waits up to this long when one is
  // on its way: a room being opened (made closed moments ago and never open
  // yet) that would fit, or another player just told there is none, who is
  // making one. Players who look within a few seconds of each other so meet
  // in one room instead of each making their own. 0: never wait.
  double joinRandomWait = 6.0;
  // Random joins waiting at once; past this one answers at once. Each is
  // searched again whenever rooms change, so they are kept few. The places
  // are shared by the lobbies (a version is part of a lobby) and by the
  // addresses: one that holds more than another takes no more once they are
  // all taken, but gives up its newest to the other's join.
  std::size_t maxWaitingJoins = 256;
  DecodeLimits decodeLimits;
  // The custom wire types the game registers, by the form of their bytes: a
  // value of one of these codes in any other form is refused where it
  // arrives, so no player can make a room's state unreadable to the others.
  // Codes not listed pass as they are.
  std::vector<CustomTypeForm> customTypes;
  // The user ids connected over all the hosts of one server, so that an id
  // is one connection whichever host it came in on. None: the server's own.
  std::shared_ptr<ConnectedUsers> connectedUsers;
};

// Requests the server refused, by why.
struct RefusedRequests {
  std::uint64_t outsideRoom = 0;       // a call or event from a peer in no room
  std::uint64_t notViewOwner = 0;      // a call on a player's view by another, not to its owner
  std::uint64_t viewOwnerChange = 0;   // moving a view one may not move, or to nobody present
  std::uint64_t othersProperties = 0;  // setting another player's properties, not being master
  std::uint64_t rejoinToken = 0;       // a rejoin without the seat's token
  std::uint64_t userId = 0;            // a reserved or an already connected user id
  std::uint64_t customValue = 0;       // a custom-typed value not in its type's form
};

struct ServerStats {
  std::uint64_t packetsIn = 0;
  std::uint64_t bytesIn = 0;
  std::uint64_t packetsOut = 0;
  std::uint64_t bytesOut = 0;
  std::uint64_t malformed = 0;         // packets dropped as malformed
  std::uint64_t rateLimited = 0;       // messages dropped by the rate limit
  std::uint64_t rateLimitedBytes = 0;  // packets dropped by the byte rate limit
  std::uint64_t refused = 0;           // requests refused, all causes (refusedBy holds each)
  RefusedRequests refusedBy;
  std::uint64_t serializeDropped = 0;    // serialisation entries from a non-owner
  std::uint64_t peersDropped = 0;        // disconnected for abuse
  std::uint64_t timeouts = 0;            // peers that went silent (a clean goodbye is not one)
  std::uint64_t seatsNotKept = 0;        // a leaving player past its kept-seat cap let go
  std::uint64_t joinSearchesCut = 0;     // random joins that hit their work cap
  std::uint64_t joinsWaited = 0;         // random joins that waited for a room on its way
  std::uint64_t dormantClosed = 0;       // rooms with nobody active closed to make room
  std::uint64_t connectionsRefused = 0;  // no slot, the concurrent-user limit, another protocol
  std::uint64_t staleReplaced = 0;       // connections taken over by their own player's reconnect
  std::uint64_t limitsRefused = 0;       // requests past a cap: rooms, properties, state size
};

// The authoritative room server of one region. It owns rooms, their
// properties, actor numbers, the master client, view ownership and the order
// of everything it relays. It trusts no client: every message is parsed with
// bounds checks, a malformed one is dropped, logged and counted (the others
// of its packet still count; see Protocol.hpp), and a peer that keeps
// sending them is disconnected.
class RoomServer {
 public:
  RoomServer(ServerDef def, std::unique_ptr<ServerTransport> transport);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // Receives, runs timers and sends. Call it often (every frame of the
  // in-process loop, every millisecond or so for a real socket).
  void Update();
  // How long a loop may sleep, if nothing arrives, before the next Update
  // has a timer to run (housekeeping, room lists). A timer may wait up to
  // 20 ms past its time (kTimerSlack) for a turn that traffic brings,
  // rather than waking the loop for a turn of its own. With nobody connected
  // only a new connection (which wakes it) and the expiry of kept seats
  // need it, so it sleeps long and costs next to nothing.
  std::uint32_t WaitMilliseconds() const;
  // Tells every peer goodbye and closes them.
  void Shutdown();

  double ServerTime() const;
  const ServerStats& Stats() const { return stats_; }
  // The datagrams its transport carried each way (its packets, batched).
  ServerTransport::Datagrams Wire() const { return transport_->Wire(); }
  // The counters on one line, for an operator: clients, rooms, lobbies,
  // traffic, and every refusal by its cause.
  std::string StatsLine() const;
  const ServerDef& Def() const { return def_; }
  std::size_t PeerCount() const { return peers_.size(); }
  std::size_t RoomCount() const { return rooms_.size(); }
  std::size_t LobbyCount() const { return lobbies_.size(); }

  // A read-only look at a room, for tests and tools.
  struct RoomSnapshot {
    std::string name;
    bool open = false;
    bool visible = false;
    int maxPlayers = 0;
    int master = 0;
    PropertyTable properties;
    std::vector<int> activeActors;
    std::vector<int> inactiveActors;
  };
  std::vector<RoomSnapshot> Rooms() const;

  struct Room;
  struct Peer;
  struct Lobby;
  struct Actor;
  struct RandomJoin;

 private:
  using Msg = protocol::Msg;

  // Peers, packets and abuse limits (RoomServer.cpp).
  Peer* FindPeer(PeerId id);
  void OnConnected(PeerId id);
  void OnDisconnected(PeerId id, bool timedOut);
  void DropPeer(Peer& peer, DisconnectCause cause, const char* why);
  void OnPacket(Peer& peer, Channel channel, const std::vector<std::uint8_t>& data);
  // False when the message is malformed.
  bool OnMessage(Peer& peer, Channel channel, Msg kind, ByteReader& body);
  void Malformed(Peer& peer, const char* what);
  bool TakeToken(Peer& peer);
  bool TakeBytes(Peer& peer, std::size_t bytes);
  // Counts a request dropped by a rate limit; false once the peer has been
  // cut for it.
  bool RateStrike(Peer& peer, const char* what);
  // Counts a refused request under its cause and in the total.
  void CountRefusal(std::uint64_t RefusedRequests::*cause);
  // A fresh "guest-" id no connected peer holds.
  std::string NewGuestId();
  // Closes a connection whose player has come back on another one; its
  // seat is kept for the return as if the link had gone silent.
  void DropStale(PeerId id);
  // A warning an outsider caused, within the refusal log budget.
  template <class... A>
  void LogRefusal(fmt::format_string<A...> f, A&&... args);
  void Housekeeping(double now);
  // Reads a whole message body with the server's limits.
  template <class M>
  bool Read(ByteReader& r, M& m) {
    return msg::Read(r, m, codec_);
  }

  // Handlers; each returns false for a malformed body.
  bool OnHello(Peer& peer, ByteReader& r);
  bool OnPing(Peer& peer, Channel channel, ByteReader& r);
  bool OnBye(Peer& peer, ByteReader& r);

  // Lobbies and matchmaking (RoomServerLobbies.cpp).
  bool OnJoinLobby(Peer& peer, ByteReader& r);
  bool OnLeaveLobby(Peer& peer, ByteReader& r);
  bool OnJoinRandom(Peer& peer, ByteReader& r);
  // Puts the peer into the first room that fits the join; false when none
  // does (true also when entering it failed: the peer has its answer).
  bool TryRandomJoin(Peer& peer, RandomJoin& join);
  // Whether a room that would fit the join is on its way.
  bool RoomOnItsWay(const Peer& peer, const RandomJoin& join) const;
  void AnswerNoMatch(Peer& peer, const std::string& lobbyKey);
  // Whether the join may wait: a free place, or one taken back from the
  // lobby or address that holds more than the join's own.
  bool MakeWaitingPlace(const RandomJoin& join);
  // Takes in, or answers, the random joins that wait; with `searchAgain`
  // false only their deadlines are looked at.
  void ServeWaitingJoins(bool searchAgain);
  Lobby& LobbyFor(const std::string& version, const std::string& name, protocol::LobbyType type);
  void LeaveLobby(Peer& peer);
  // Frees a lobby nobody is in and no room lists.
  void FreeLobbyIfUnused(Lobby& lobby);
  void SendRoomLists(double now);
  void WriteRoomList(Lobby& lobby, std::vector<std::uint8_t>& out);

  // Rooms: creating, entering, leaving (RoomServerRooms.cpp).
  bool OnCreateRoom(Peer& peer, ByteReader& r);
  bool OnJoinRoom(Peer& peer, ByteReader& r);
  bool OnLeaveRoom(Peer& peer, ByteReader& r);
  bool OnSetRoomFlags(Peer& peer, ByteReader& r);
  bool OnSetNickname(Peer& peer, ByteReader& r);
  static std::string NewToken();
  Room* FindRoom(const std::string& version, const std::string& name);
  void EnterRoom(Peer& peer, Room& room, PropertyTable playerProps, bool created, const std::string& token);
  void LeaveRoom(Peer& peer, bool keepInactive);
  void RemoveActor(Room& room, int actor);
  void ElectMaster(Room& room);
  void CloseRoomIfEmpty(Room& room);
  // Keeps the leaving actor's seat for its return, if the peer's caps allow.
  bool KeepSeat(Peer& peer, Room& room, Actor& actor);
  // The peer that left a kept seat no longer answers for it.
  void ReleaseSeat(Actor& actor);
  // A room whose players have all left frees what only they could use.
  void OnRoomDormant(Room& room);
  // Closes the room longest without an active player; false if none.
  bool CloseOldestDormantRoom();
  void ExpireInactive(double now);

  // Properties and check-and-set (RoomServerProperties.cpp).
  bool OnSetRoomProps(Peer& peer, ByteReader& r);
  bool OnSetPlayerProps(Peer& peer, ByteReader& r);
  // Keys within their limits and every custom-typed value in its form (a
  // value that is not is counted and logged as refused).
  bool ValidTable(const PropertyTable& t, std::size_t maxKeys);
  // True when every custom-typed value in `v` (and in the arrays and tables
  // it holds) has the form its type is registered with.
  bool CustomValuesFit(const Value& v) const;
  // What the table's encoded size would be after merging `changes` in.
  std::size_t SizeAfterMerge(const PropertyTable& table, std::size_t current, const PropertyTable& changes);
  struct PropsLimits {
    std::size_t maxKeys;
    std::size_t maxBytes;
    const char* tooMany;     // the refusal when a limit would be passed
    std::size_t stateBytes;  // the room's whole state now (RoomStateBytes)
  };
  // The bytes of the message that brings the room's state to a joining
  // player, give or take its rejoin token.
  static std::size_t RoomStateBytes(const Room& room);
  // Checks `props` and `expected` against `table` and merges them in; on a
  // refusal answers `op` failed to the peer and changes nothing.
  bool MergeProps(Peer& peer, Msg op, PropertyTable& table, std::size_t& tableBytes,
                  const PropertyTable& props, const PropertyTable& expected, const PropsLimits& limits);
  std::size_t EntrySize(const std::string& key, const Value& value);
  void UpdateLobbyProps(Room& room);

  // Remote calls, raised events and interest groups (RoomServerRelay.cpp).
  bool OnRpc(Peer& peer, ByteReader& r);
  bool OnRaiseEvent(Peer& peer, Channel channel, ByteReader& r);
  bool OnChangeGroups(Peer& peer, ByteReader& r);
  // Sends the packet in scratch_ to each active actor of the room that
  // `wants(actor, isSender)`; with `useGroups`, others only when in `group`.
  template <class Wants>
  void SendToActors(const Room& room, int sender, Channel channel, bool useGroups, std::uint8_t group,
                    Wants&& wants);

  // Views: serialisation and ownership (RoomServerViews.cpp).
  bool OnSerialize(Peer& peer, Channel channel, ByteReader& r);
  bool OnSetViewOwner(Peer& peer, ByteReader& r);
  bool OnRequestOwnership(Peer& peer, ByteReader& r);
  int ViewOwner(const Room& room, std::int32_t viewId) const;

  // Sending: messages are appended to per-peer batches flushed at the end of
  // Update (RoomServer.cpp).
  template <class M>
  void Send(Peer& peer, Channel channel, const M& m);
  std::vector<std::uint8_t>& Out(Peer& peer, Channel channel, std::size_t adding);
  void SendBytes(Peer& peer, Channel channel, const std::uint8_t* data, std::size_t size);
  void SendOpFailed(Peer& peer, Msg op, std::int16_t code, std::string_view message);
  void SendToRoom(Room& room, Channel channel, const std::vector<std::uint8_t>& message, int exceptActor = 0);
  void FlushAll();

  ServerDef def_;
  msg::Codec codec_{def_.wire, nullptr, def_.decodeLimits};
  std::unique_ptr<ServerTransport> transport_;
  std::mt19937_64 rng_;
  std::unordered_map<PeerId, std::unique_ptr<Peer>> peers_;
  std::shared_ptr<ConnectedUsers> users_;  // of the peers past their handshake
  std::size_t host_ = 0;                   // this server's number among users_'s hosts
  std::uint64_t staleSeen_ = 0;            // users_'s stale generation last looked at
  std::vector<PeerId> staleScratch_;
  // By code: the exact byte count of a registered custom type; -1 for none.
  std::array<int, 256> customSizes_;
  std::map<std::string, std::unique_ptr<Room>> rooms_;     // by version + '\n' + name
  std::map<std::string, std::unique_ptr<Lobby>> lobbies_;  // by version + '\n' + lobby name
  TransportEvent event_;                                   // its buffer kept from packet to packet
  // The peers with batches to send at the end of the turn: a turn touches
  // only them, not every peer connected.
  std::vector<PeerId> toFlush_;
  std::vector<std::uint8_t> scratch_;
  std::vector<std::uint8_t> scratch2_;
  // Kept between messages so their lists keep their room.
  msg::RaiseEvent raiseIn_;
  msg::SetRoomProps setRoomPropsIn_;
  msg::SetPlayerProps setPlayerPropsIn_;
  msg::SerializeViews serializeIn_;
  msg::SerializeData serializeOut_;
  msg::SerializeData serializePicked_;
  ServerStats stats_;
  LogBudget refusalLog_{def_.refusalLogLines, def_.refusalLogWindow};
  std::vector<std::unique_ptr<RandomJoin>> waitingJoins_;  // in the order they came
  // Peers told lately that no room fits, by lobby: each is about to make one.
  struct NoMatchTold {
    PeerId peer = 0;
    std::string lobbyKey;
    double at = 0;
  };
  std::vector<NoMatchTold> noMatchTold_;
  bool roomsChanged_ = false;  // a room was made, opened, left or closed: waiting joins search again
  double lastRoomList_ = 0;
  double lastHousekeeping_ = -1;
  static constexpr double kHousekeepingInterval = 0.1;  // s
  // A host whose clients are in play turns for their traffic every few
  // milliseconds; timers that kept strictly to their time would mostly fall
  // between those turns and cost turns of their own (walks of every peer,
  // a wake-up) ten times a second and more.
  static constexpr double kTimerSlack = 0.02;  // s
};

}  // namespace rooms
