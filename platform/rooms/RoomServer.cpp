#include "rooms/RoomServer.hpp"

#include <algorithm>
#include <bitset>
#include <random>

#include "log/Log.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/LobbyFilter.hpp"

namespace rooms {

using protocol::Msg;
namespace {
constexpr const char* kTag = "rooms";

std::string Key(const std::string& version, const std::string& name) { return version + '\n' + name; }
}  // namespace

struct RoomServer::Peer {
  PeerId id = 0;
  bool hello = false;
  std::string version;
  std::string userId;
  std::string nickname;
  double connectedAt = 0;
  double lastHeard = 0;
  double tokens = 0;
  double tokensAt = 0;
  int malformed = 0;
  double malformedSince = 0;
  int strikes = 0;
  double strikesSince = 0;
  bool gone = false;
  Lobby* lobby = nullptr;
  Room* room = nullptr;
  int actor = 0;
  std::vector<std::uint8_t> outReliable;
  std::vector<std::uint8_t> outUnreliable;
};

namespace {
struct Actor {
  int number = 0;
  PeerId peer = 0;
  bool active = true;
  std::string userId;
  std::string nickname;
  PropertyTable props;
  std::size_t propsBytes = 0;
  double inactiveSince = 0;
  std::bitset<256> groups;
  std::string token;  // proves a rejoin is this player's own
};
}  // namespace

struct RoomServer::Room {
  std::string key;
  std::string name;
  std::string version;
  Lobby* lobby = nullptr;
  int maxPlayers = 0;
  bool open = true;
  bool visible = true;
  double playerTtl = 0;
  PropertyTable props;
  std::size_t propsBytes = 0;
  std::vector<std::string> lobbyKeys;
  PropertyTable lobbyProps;
  std::vector<Actor> actors;  // by actor number, ascending
  int nextActor = 1;
  int master = 0;
  std::unordered_map<std::int32_t, int> viewOwners;  // overrides of the default owner

  Actor* FindActor(int n) {
    for (Actor& a : actors)
      if (a.number == n) return &a;
    return nullptr;
  }
  const Actor* FindActor(int n) const {
    for (const Actor& a : actors)
      if (a.number == n) return &a;
    return nullptr;
  }
  Actor* FindActive(int n) {
    Actor* a = FindActor(n);
    return a && a->active ? a : nullptr;
  }
  int ActiveCount() const {
    int n = 0;
    for (const Actor& a : actors) n += a.active ? 1 : 0;
    return n;
  }
};

struct RoomServer::Lobby {
  std::string key;
  std::string name;
  protocol::LobbyType type = protocol::LobbyType::Default;
  std::vector<Room*> rooms;  // in order of creation
  std::vector<PeerId> members;
  std::size_t serialCursor = 0;
  bool dirty = true;
};

RoomServer::RoomServer(ServerDef def, std::unique_ptr<ServerTransport> transport)
    : def_(std::move(def)), transport_(std::move(transport)), rng_(def_.seed) {
  logging::Info(kTag, "room server for region {} started", def_.region);
}

RoomServer::~RoomServer() { Shutdown(); }

double RoomServer::ServerTime() const { return transport_->Now() + def_.serverTimeOffset; }

void RoomServer::Shutdown() {
  if (!transport_) return;
  std::vector<PeerId> ids;
  for (auto& [id, p] : peers_) ids.push_back(id);
  for (PeerId id : ids)
    if (Peer* p = FindPeer(id)) DropPeer(*p, DisconnectCause::DisconnectByServer, "server shutting down");
  transport_->Flush();
}

RoomServer::Peer* RoomServer::FindPeer(PeerId id) {
  auto it = peers_.find(id);
  return it == peers_.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- update

void RoomServer::Update() {
  const double now = transport_->Now();
  TransportEvent e;
  // Bounded, so that under a flood the server still sends and keeps time.
  for (std::size_t handled = 0; handled < def_.maxEventsPerUpdate && transport_->Poll(e); ++handled) {
    switch (e.type) {
      case TransportEvent::Type::Connected:
        OnConnected(e.peer);
        break;
      case TransportEvent::Type::Disconnected:
        OnDisconnected(e.peer, e.timedOut);
        break;
      case TransportEvent::Type::Received:
        if (Peer* p = FindPeer(e.peer)) OnPacket(*p, e.channel, e.data);
        break;
    }
  }
  // Housekeeping ten times a second is plenty and keeps a busy loop cheap.
  if (now - lastHousekeeping_ >= 0.1) {
    lastHousekeeping_ = now;
    Housekeeping(now);
  }
  SendRoomLists(now);
  FlushAll();
}

void RoomServer::Housekeeping(double now) {
  std::vector<PeerId> silent;
  for (auto& [id, p] : peers_) {
    if (p->hello ? now - p->lastHeard > def_.peerTimeout : now - p->connectedAt > def_.helloTimeout)
      silent.push_back(id);
  }
  for (PeerId id : silent) {
    if (Peer* p = FindPeer(id)) {
      stats_.timeouts++;
      logging::Info(kTag, "peer {} timed out", id);
      DropPeer(*p, DisconnectCause::ServerTimeout, "timed out");
    }
  }
  ExpireInactive(now);
}

void RoomServer::OnConnected(PeerId id) {
  const double now = transport_->Now();
  // Handshakes are cheap to start, so a flood of them is cut well before it
  // can crowd out real users.
  if (peers_.size() >= def_.maxPeers + def_.maxPeers / 10 + 16) {
    logging::Warn(kTag, "peer {} refused: too many connections", id);
    transport_->Disconnect(id);
    return;
  }
  auto p = std::make_unique<Peer>();
  p->id = id;
  p->connectedAt = p->lastHeard = p->tokensAt = now;
  p->tokens = def_.messageBurst;
  peers_[id] = std::move(p);
}

void RoomServer::OnDisconnected(PeerId id, bool timedOut) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  Peer& p = *it->second;
  if (timedOut) stats_.timeouts++;
  if (p.room) LeaveRoom(p, true);
  if (p.lobby) {
    auto& m = p.lobby->members;
    m.erase(std::remove(m.begin(), m.end(), id), m.end());
  }
  peers_.erase(it);
}

void RoomServer::DropPeer(Peer& peer, DisconnectCause cause, const char* why) {
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::Refused);
  b.W().U8(static_cast<std::uint8_t>(cause));
  b.W().Str16(why);
  b.End(at);
  SendBytes(peer, Channel::Reliable, scratch_.data(), scratch_.size());
  if (!peer.outReliable.empty()) {
    transport_->Send(peer.id, Channel::Reliable, peer.outReliable.data(), peer.outReliable.size());
    peer.outReliable.clear();
  }
  const PeerId id = peer.id;
  transport_->Disconnect(id);
  OnDisconnected(id, false);
}

// ---------------------------------------------------------------- packets

void RoomServer::OnPacket(Peer& peer, Channel channel, const std::vector<std::uint8_t>& data) {
  stats_.packetsIn++;
  stats_.bytesIn += data.size();
  const PeerId id = peer.id;
  peer.lastHeard = transport_->Now();
  protocol::PacketParser parser(data.data(), data.size());
  Msg kind;
  ByteReader body;
  while (parser.Next(kind, body)) {
    if (!TakeToken(peer)) {
      stats_.rateLimited++;
      const double now = transport_->Now();
      if (now - peer.strikesSince > def_.malformedWindow) {
        peer.strikesSince = now;
        peer.strikes = 0;
      }
      if (++peer.strikes > def_.rateStrikeLimit) {
        stats_.peersDropped++;
        logging::Warn(kTag, "peer {} disconnected: it keeps exceeding the message rate", id);
        DropPeer(peer, DisconnectCause::ServerLogic, "message rate exceeded");
        return;
      }
      continue;
    }
    if (!OnMessage(peer, channel, kind, body)) {
      if (Peer* p = FindPeer(id)) Malformed(*p, "message");
      return;
    }
    // A handler may have dropped the peer.
    if (!FindPeer(id)) return;
  }
  if (parser.Broken()) Malformed(peer, "framing");
}

void RoomServer::Malformed(Peer& peer, const char* what) {
  stats_.malformed++;
  const double now = transport_->Now();
  if (now - peer.malformedSince > def_.malformedWindow) {
    peer.malformedSince = now;
    peer.malformed = 0;
  }
  ++peer.malformed;
  if (peer.malformed <= 3)
    logging::Warn(kTag, "peer {} sent a malformed packet ({}): dropped", peer.id, what);
  if (peer.malformed >= def_.malformedLimit) {
    stats_.peersDropped++;
    logging::Warn(kTag, "peer {} disconnected after {} malformed packets", peer.id, peer.malformed);
    DropPeer(peer, DisconnectCause::ServerLogic, "malformed packets");
  }
}

bool RoomServer::TakeToken(Peer& peer) {
  const double now = transport_->Now();
  peer.tokens = std::min(def_.messageBurst, peer.tokens + (now - peer.tokensAt) * def_.messagesPerSecond);
  peer.tokensAt = now;
  if (peer.tokens < 1.0) return false;
  peer.tokens -= 1.0;
  return true;
}

bool RoomServer::OnMessage(Peer& peer, Channel channel, Msg kind, ByteReader& r) {
  if (!peer.hello && kind != Msg::Hello && kind != Msg::Ping && kind != Msg::Bye) return false;
  switch (kind) {
    case Msg::Hello:
      return OnHello(peer, r);
    case Msg::Ping:
      return OnPing(peer, r);
    case Msg::JoinLobby:
      return OnJoinLobby(peer, r);
    case Msg::LeaveLobby: {
      if (!r.AtEnd()) return false;
      if (peer.lobby) {
        auto& m = peer.lobby->members;
        m.erase(std::remove(m.begin(), m.end(), peer.id), m.end());
        peer.lobby = nullptr;
      }
      scratch_.clear();
      protocol::PacketBuilder b(scratch_);
      b.End(b.Begin(Msg::LobbyLeft));
      SendBytes(peer, Channel::Reliable, scratch_.data(), scratch_.size());
      return true;
    }
    case Msg::CreateRoom:
      return OnCreateRoom(peer, r);
    case Msg::JoinRoom:
      return OnJoinRoom(peer, r);
    case Msg::JoinRandom:
      return OnJoinRandom(peer, r);
    case Msg::LeaveRoom:
      return OnLeaveRoom(peer, r);
    case Msg::SetRoomProps:
      return OnSetRoomProps(peer, r);
    case Msg::SetPlayerProps:
      return OnSetPlayerProps(peer, r);
    case Msg::SetRoomFlags:
      return OnSetRoomFlags(peer, r);
    case Msg::Rpc:
      return OnRpc(peer, r);
    case Msg::RaiseEvent:
      return OnRaiseEvent(peer, channel, r);
    case Msg::Serialize:
      return OnSerialize(peer, channel, r);
    case Msg::ChangeGroups:
      return OnChangeGroups(peer, r);
    case Msg::SetViewOwner:
      return OnSetViewOwner(peer, r);
    case Msg::RequestOwnership:
      return OnRequestOwnership(peer, r);
    case Msg::Bye: {
      if (!r.AtEnd()) return false;
      const PeerId id = peer.id;
      if (peer.room) LeaveRoom(peer, true);
      transport_->Disconnect(id);
      OnDisconnected(id, false);
      return true;
    }
    default:
      return false;
  }
}

// ---------------------------------------------------------------- handlers

bool RoomServer::OnHello(Peer& peer, ByteReader& r) {
  const std::uint16_t proto = r.U16();
  const std::string version(r.Str16(def_.maxNameLength));
  std::string userId(r.Str16(def_.maxNameLength));
  const std::string nickname(r.Str16(def_.maxNameLength));
  if (!r.Ok() || !r.AtEnd()) return false;
  if (peer.hello) return true;
  if (proto != protocol::kVersion) {
    DropPeer(peer, DisconnectCause::ServerLogic, "protocol version mismatch");
    return true;
  }
  std::size_t ready = 0;
  for (auto& [id, p] : peers_) ready += p->hello ? 1 : 0;
  if (ready >= def_.maxPeers) {
    logging::Warn(kTag, "peer {} refused: concurrent-user limit {} reached", peer.id, def_.maxPeers);
    DropPeer(peer, DisconnectCause::MaxCcuReached, "concurrent-user limit reached");
    return true;
  }
  if (userId.empty()) userId = fmt::format("guest-{:012x}", rng_() & 0xFFFFFFFFFFFFull);
  peer.hello = true;
  peer.version = version;
  peer.userId = std::move(userId);
  peer.nickname = nickname;
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::Welcome);
  b.W().F64(ServerTime());
  b.W().Str16(def_.region);
  b.W().Str16(peer.userId);
  b.End(at);
  SendBytes(peer, Channel::Reliable, scratch_.data(), scratch_.size());
  return true;
}

bool RoomServer::OnPing(Peer& peer, ByteReader& r) {
  const double clientTime = r.F64();
  if (!r.Ok() || !r.AtEnd()) return false;
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::Pong);
  b.W().F64(clientTime);
  b.W().F64(ServerTime());
  b.End(at);
  SendBytes(peer, Channel::Reliable, scratch_.data(), scratch_.size());
  return true;
}

bool RoomServer::OnJoinLobby(Peer& peer, ByteReader& r) {
  std::string name(r.Str16(def_.maxNameLength));
  const std::uint8_t type = r.U8();
  if (!r.Ok() || !r.AtEnd() || type > 1) return false;
  if (peer.room) {
    SendOpFailed(peer, Msg::JoinLobby, ErrorCode::kNotAllowedNow, "in a room");
    return true;
  }
  if (peer.lobby) {
    auto& m = peer.lobby->members;
    m.erase(std::remove(m.begin(), m.end(), peer.id), m.end());
  }
  Lobby& lobby = LobbyFor(peer.version, name, static_cast<protocol::LobbyType>(type));
  peer.lobby = &lobby;
  lobby.members.push_back(peer.id);
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::LobbyJoined);
  b.W().Str16(lobby.name);
  b.End(at);
  WriteRoomList(lobby, scratch_);
  SendBytes(peer, Channel::Reliable, scratch_.data(), scratch_.size());
  return true;
}

bool RoomServer::ReadTable(ByteReader& r, PropertyTable& out) {
  return ValueCodec::ReadTable(r, out, nullptr, def_.decodeLimits);
}

bool RoomServer::ValidTable(const PropertyTable& t, std::size_t maxKeys) const {
  if (t.Size() > maxKeys) return false;
  for (const auto& e : t)
    if (e.key.empty() || e.key.size() > def_.maxKeyLength) return false;
  return true;
}

std::size_t RoomServer::EntrySize(const std::string& key, const Value& value) {
  scratch2_.clear();
  ByteWriter w(scratch2_);
  ValueCodec::Write(w, value, nullptr);
  return key.size() + 2 + scratch2_.size();
}

std::size_t RoomServer::SizeAfterMerge(const PropertyTable& table, std::size_t current,
                                       const PropertyTable& changes) {
  std::size_t size = current;
  for (const auto& e : changes) {
    if (const Value* old = table.Find(e.key)) size -= std::min(size, EntrySize(e.key, *old));
    if (!e.value.IsNull()) size += EntrySize(e.key, e.value);
  }
  return size;
}

bool RoomServer::ReadPropsUpdate(ByteReader& r, PropertyTable& props, PropertyTable& expected) {
  if (!ReadTable(r, props)) return false;
  const std::uint8_t hasExpected = r.U8();
  if (!r.Ok() || hasExpected > 1) return false;
  if (hasExpected && !ReadTable(r, expected)) return false;
  return r.AtEnd();
}

bool RoomServer::MergeProps(Peer& peer, Msg op, PropertyTable& table, std::size_t& tableBytes,
                            const PropertyTable& props, const PropertyTable& expected,
                            const PropsLimits& limits) {
  if (!ValidTable(props, limits.maxKeys)) {
    SendOpFailed(peer, op, ErrorCode::kInvalidArguments, "bad properties");
    return false;
  }
  for (const auto& e : expected) {
    const Value* current = table.Find(e.key);
    if (!current || !(*current == e.value)) {
      SendOpFailed(peer, op, ErrorCode::kExpectedValuesDiffer, "expected values differ");
      return false;
    }
  }
  std::size_t added = 0;
  for (const auto& e : props) added += (!e.value.IsNull() && !table.Contains(e.key)) ? 1 : 0;
  const std::size_t bytes = SizeAfterMerge(table, tableBytes, props);
  if (table.Size() + added > limits.maxKeys || bytes > limits.maxBytes) {
    SendOpFailed(peer, op, ErrorCode::kInvalidArguments, limits.tooMany);
    return false;
  }
  tableBytes = bytes;
  table.Merge(props);
  return true;
}

std::string RoomServer::NewToken() {
  // Unpredictable, unlike the seeded generator that names rooms.
  std::random_device rd;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", rd(), rd(), rd(), rd());
}

RoomServer::Lobby& RoomServer::LobbyFor(const std::string& version, const std::string& name,
                                        protocol::LobbyType type) {
  const std::string key = Key(version, name.empty() ? std::string("default") : name);
  auto it = lobbies_.find(key);
  if (it != lobbies_.end()) return *it->second;
  auto l = std::make_unique<Lobby>();
  l->key = key;
  l->name = name.empty() ? "default" : name;
  l->type = type;
  Lobby& ref = *l;
  lobbies_[key] = std::move(l);
  return ref;
}

RoomServer::Room* RoomServer::FindRoom(const std::string& version, const std::string& name) {
  auto it = rooms_.find(Key(version, name));
  return it == rooms_.end() ? nullptr : it->second.get();
}

bool RoomServer::OnCreateRoom(Peer& peer, ByteReader& r) {
  std::string name(r.Str16(def_.maxNameLength));
  const std::string lobbyName(r.Str16(def_.maxNameLength));
  const std::uint8_t lobbyType = r.U8();
  const std::uint8_t maxPlayers = r.U8();
  const std::uint8_t flags = r.U8();
  const std::int32_t ttlMs = r.I32();
  PropertyTable props;
  if (!r.Ok() || !ReadTable(r, props)) return false;
  const std::uint16_t keyCount = r.U16();
  if (!r.Ok() || keyCount > def_.maxLobbyKeys) return false;
  std::vector<std::string> lobbyKeys;
  for (std::uint16_t i = 0; i < keyCount; ++i) lobbyKeys.emplace_back(r.Str16(def_.maxKeyLength));
  PropertyTable playerProps;
  if (!r.Ok() || !ReadTable(r, playerProps) || !r.AtEnd() || lobbyType > 1) return false;

  if (peer.room) {
    SendOpFailed(peer, Msg::CreateRoom, ErrorCode::kNotAllowedNow, "already in a room");
    return true;
  }
  if (rooms_.size() >= def_.maxRooms) {
    SendOpFailed(peer, Msg::CreateRoom, ErrorCode::kServerFull, "room limit of the server reached");
    return true;
  }
  if (!ValidTable(props, def_.maxRoomProperties) || !ValidTable(playerProps, def_.maxPlayerProperties)) {
    SendOpFailed(peer, Msg::CreateRoom, ErrorCode::kInvalidArguments, "bad properties");
    return true;
  }
  if (name.empty()) {
    do {
      name = fmt::format("{:012x}", rng_() & 0xFFFFFFFFFFFFull);
    } while (FindRoom(peer.version, name));
  } else if (FindRoom(peer.version, name)) {
    SendOpFailed(peer, Msg::CreateRoom, ErrorCode::kRoomNameTaken, "a room of that name exists");
    return true;
  }
  auto room = std::make_unique<Room>();
  room->name = name;
  room->version = peer.version;
  room->key = Key(peer.version, name);
  room->maxPlayers =
      (maxPlayers == 0 || maxPlayers > def_.maxPlayersPerRoom) ? def_.maxPlayersPerRoom : maxPlayers;
  room->open = (flags & 1) != 0;
  room->visible = (flags & 2) != 0;
  room->playerTtl = ttlMs < 0 ? def_.defaultPlayerTtl : ttlMs / 1000.0;
  room->propsBytes = SizeAfterMerge(room->props, 0, props);
  if (room->propsBytes > def_.maxRoomPropertyBytes) {
    SendOpFailed(peer, Msg::CreateRoom, ErrorCode::kInvalidArguments, "room properties too large");
    return true;
  }
  for (const auto& e : props)
    if (!e.value.IsNull()) room->props.Set(e.key, e.value);
  for (auto& k : lobbyKeys)
    if (!k.empty() && std::find(room->lobbyKeys.begin(), room->lobbyKeys.end(), k) == room->lobbyKeys.end())
      room->lobbyKeys.push_back(std::move(k));
  Lobby& lobby = LobbyFor(peer.version, lobbyName, static_cast<protocol::LobbyType>(lobbyType));
  room->lobby = &lobby;
  Room& ref = *room;
  lobby.rooms.push_back(&ref);
  rooms_[ref.key] = std::move(room);
  UpdateLobbyProps(ref);
  logging::Info(kTag, "room {} created by {} (max {} players)", ref.name, peer.userId, ref.maxPlayers);
  EnterRoom(peer, ref, std::move(playerProps), true, {});
  return true;
}

bool RoomServer::OnJoinRoom(Peer& peer, ByteReader& r) {
  const std::string name(r.Str16(def_.maxNameLength));
  PropertyTable playerProps;
  if (!r.Ok() || !ReadTable(r, playerProps)) return false;
  const std::string token(r.Str16(64));
  if (!r.Ok() || !r.AtEnd()) return false;
  Room* room = FindRoom(peer.version, name);
  if (!room) {
    SendOpFailed(peer, Msg::JoinRoom, ErrorCode::kRoomNotFound, "Game does not exist");
    return true;
  }
  EnterRoom(peer, *room, std::move(playerProps), false, token);
  return true;
}

bool RoomServer::OnJoinRandom(Peer& peer, ByteReader& r) {
  const std::string lobbyName(r.Str16(def_.maxNameLength));
  const std::uint8_t lobbyType = r.U8();
  const std::string filterText(r.Str16(def_.maxFilterLength));
  const std::uint8_t expectedMax = r.U8();
  const std::uint8_t mode = r.U8();
  PropertyTable playerProps;
  if (!r.Ok() || !ReadTable(r, playerProps) || !r.AtEnd() || lobbyType > 1 || mode > 2) return false;
  if (peer.room) {
    SendOpFailed(peer, Msg::JoinRandom, ErrorCode::kNotAllowedNow, "already in a room");
    return true;
  }
  std::string error;
  LobbyFilter::Limits limits;
  limits.maxLength = def_.maxFilterLength;
  const std::optional<LobbyFilter> filter = LobbyFilter::Parse(filterText, limits, &error);
  if (!filter) {
    logging::Warn(kTag, "peer {} sent a lobby filter that does not parse: {}", peer.id, error);
    SendOpFailed(peer, Msg::JoinRandom, ErrorCode::kInvalidArguments, "bad filter: " + error);
    return true;
  }
  std::vector<Room*> candidates;
  auto it = lobbies_.find(Key(peer.version, lobbyName.empty() ? std::string("default") : lobbyName));
  if (it != lobbies_.end()) {
    for (Room* room : it->second->rooms) {
      if (!room->open || !room->visible) continue;
      if (static_cast<int>(room->actors.size()) >= room->maxPlayers) continue;
      if (expectedMax != 0 && room->maxPlayers != expectedMax) continue;
      bool self = false;
      for (const Actor& a : room->actors) self |= a.userId == peer.userId;
      if (self) continue;
      if (!filter->Matches(room->lobbyProps)) continue;
      candidates.push_back(room);
    }
  }
  if (candidates.empty()) {
    SendOpFailed(peer, Msg::JoinRandom, ErrorCode::kNoMatchFound, "No match found");
    return true;
  }
  Room* chosen = candidates.front();
  switch (static_cast<protocol::Matchmaking>(mode)) {
    case protocol::Matchmaking::FillRoom:
      break;
    case protocol::Matchmaking::Serial:
      chosen = candidates[it->second->serialCursor++ % candidates.size()];
      break;
    case protocol::Matchmaking::Random:
      chosen = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(rng_)];
      break;
  }
  EnterRoom(peer, *chosen, std::move(playerProps), false, {});
  return true;
}

namespace {
void WritePlayer(ByteWriter& w, const Actor& a) {
  w.I32(a.number);
  w.Str16(a.userId);
  w.Str16(a.nickname);
  ValueCodec::WriteTable(w, a.props, nullptr);
}
}  // namespace

void RoomServer::EnterRoom(Peer& peer, Room& room, PropertyTable playerProps, bool created,
                           const std::string& token) {
  const Msg op = created ? Msg::CreateRoom : Msg::JoinRoom;
  if (peer.room) {
    SendOpFailed(peer, op, ErrorCode::kNotAllowedNow, "already in a room");
    return;
  }
  Actor* actor = nullptr;
  for (Actor& a : room.actors)
    if (a.userId == peer.userId) actor = &a;
  if (actor && actor->active) {
    SendOpFailed(peer, op, ErrorCode::kInvalidOperation, "this user is already in the room");
    return;
  }
  if (actor && actor->token != token) {
    // The user id alone is anybody's to claim; only the connection that was
    // in the room holds the token.
    stats_.refused++;
    logging::Warn(kTag, "rejoin of {} to room {} refused: wrong token", peer.userId, room.name);
    SendOpFailed(peer, op, ErrorCode::kInvalidOperation, "rejoin not allowed");
    return;
  }
  const bool rejoining = actor != nullptr;
  if (actor) {
    // A player coming back keeps its actor number and its properties.
    actor->active = true;
    actor->peer = peer.id;
    actor->nickname = peer.nickname;
    actor->groups.reset();
    actor->groups.set(0);
    logging::Info(kTag, "{} rejoined room {} as actor {}", peer.userId, room.name, actor->number);
  } else {
    if (!room.open && !created) {
      SendOpFailed(peer, op, ErrorCode::kRoomClosed, "Game closed");
      return;
    }
    if (static_cast<int>(room.actors.size()) >= room.maxPlayers) {
      SendOpFailed(peer, op, ErrorCode::kRoomFull, "Game full");
      return;
    }
    const std::size_t bytes = SizeAfterMerge(PropertyTable{}, 0, playerProps);
    if (!ValidTable(playerProps, def_.maxPlayerProperties) || bytes > def_.maxPlayerPropertyBytes) {
      SendOpFailed(peer, op, ErrorCode::kInvalidArguments, "bad player properties");
      return;
    }
    Actor a;
    a.propsBytes = bytes;
    a.token = NewToken();
    a.number = room.nextActor++;
    a.peer = peer.id;
    a.userId = peer.userId;
    a.nickname = peer.nickname;
    for (const auto& e : playerProps)
      if (!e.value.IsNull()) a.props.Set(e.key, e.value);
    a.groups.set(0);
    room.actors.push_back(std::move(a));
    actor = &room.actors.back();
  }
  const int number = actor->number;
  const int previousMaster = room.master;
  const bool newMaster = room.master == 0 || !room.FindActive(room.master);
  if (newMaster) room.master = number;

  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  std::size_t at = b.Begin(Msg::JoinedRoom);
  ByteWriter& w = b.W();
  w.U8(created ? 1 : 0);
  w.Str16(room.name);
  w.I32(number);
  w.I32(room.master);
  w.U8(static_cast<std::uint8_t>(room.maxPlayers));
  w.U8(room.open ? 1 : 0);
  w.U8(room.visible ? 1 : 0);
  ValueCodec::WriteTable(w, room.props, nullptr);
  w.U16(static_cast<std::uint16_t>(room.lobbyKeys.size()));
  for (const auto& k : room.lobbyKeys) w.Str16(k);
  w.U16(static_cast<std::uint16_t>(room.ActiveCount()));
  for (const Actor& a : room.actors)
    if (a.active) WritePlayer(w, a);
  w.Str16(room.FindActor(number)->token);
  if (!b.End(at)) {
    // Without the room's state the player could not play in it; taking the
    // place anyway would leave it half in, half out.
    logging::Error(kTag, "room {} state does not fit one message: {} not let in", room.name, peer.userId);
    room.master = previousMaster;
    if (rejoining) {
      actor->active = false;
      actor->peer = 0;
    } else {
      RemoveActor(room, number);
    }
    SendOpFailed(peer, op, ErrorCode::kInvalidOperation, "room state too large to send");
    if (created) CloseRoomIfEmpty(room);
    return;
  }
  if (peer.lobby) {
    auto& m = peer.lobby->members;
    m.erase(std::remove(m.begin(), m.end(), peer.id), m.end());
    peer.lobby = nullptr;
  }
  peer.room = &room;
  peer.actor = number;
  SendBytes(peer, Channel::Reliable, scratch_.data(), scratch_.size());

  scratch_.clear();
  at = b.Begin(Msg::PlayerEntered);
  WritePlayer(b.W(), *room.FindActor(number));
  b.End(at);
  if (newMaster) {
    at = b.Begin(Msg::MasterChanged);
    b.W().I32(room.master);
    b.End(at);
  }
  SendToRoom(room, Channel::Reliable, scratch_, number);
  if (room.lobby) room.lobby->dirty = true;
}

bool RoomServer::OnLeaveRoom(Peer& peer, ByteReader& r) {
  const std::uint8_t willComeBack = r.U8();
  if (!r.Ok() || !r.AtEnd()) return false;
  if (peer.room) LeaveRoom(peer, willComeBack != 0);
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  b.End(b.Begin(Msg::LeftRoom));
  SendBytes(peer, Channel::Reliable, scratch_.data(), scratch_.size());
  return true;
}

void RoomServer::LeaveRoom(Peer& peer, bool keepInactive) {
  Room* room = peer.room;
  if (!room) return;
  const int number = peer.actor;
  peer.room = nullptr;
  peer.actor = 0;
  Actor* a = room->FindActor(number);
  bool inactive = false;
  if (a) {
    if (keepInactive && room->playerTtl > 0) {
      a->active = false;
      a->peer = 0;
      a->inactiveSince = transport_->Now();
      inactive = true;
    } else {
      RemoveActor(*room, number);
    }
  }
  // Views the player held go back to their default owner.
  for (auto it = room->viewOwners.begin(); it != room->viewOwners.end();)
    it = it->second == number ? room->viewOwners.erase(it) : std::next(it);
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  std::size_t at = b.Begin(Msg::PlayerLeft);
  b.W().I32(number);
  b.W().U8(inactive ? 1 : 0);
  b.End(at);
  if (room->master == number) {
    ElectMaster(*room);
    if (room->master != 0) {
      at = b.Begin(Msg::MasterChanged);
      b.W().I32(room->master);
      b.End(at);
    }
  }
  SendToRoom(*room, Channel::Reliable, scratch_);
  if (room->lobby) room->lobby->dirty = true;
  CloseRoomIfEmpty(*room);
}

void RoomServer::RemoveActor(Room& room, int actor) {
  auto& v = room.actors;
  v.erase(std::remove_if(v.begin(), v.end(), [&](const Actor& a) { return a.number == actor; }), v.end());
}

void RoomServer::ElectMaster(Room& room) {
  room.master = 0;
  for (const Actor& a : room.actors)
    if (a.active) {
      room.master = a.number;
      return;
    }
}

void RoomServer::CloseRoomIfEmpty(Room& room) {
  if (!room.actors.empty()) return;
  logging::Info(kTag, "room {} closed", room.name);
  if (room.lobby) {
    auto& v = room.lobby->rooms;
    v.erase(std::remove(v.begin(), v.end(), &room), v.end());
    room.lobby->dirty = true;
  }
  rooms_.erase(room.key);
}

void RoomServer::ExpireInactive(double now) {
  std::vector<Room*> emptied;
  for (auto& [key, room] : rooms_) {
    auto& v = room->actors;
    const std::size_t before = v.size();
    const double ttl = room->playerTtl;  // clang 14 lets no lambda name a structured binding
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const Actor& a) { return !a.active && now - a.inactiveSince > ttl; }),
            v.end());
    if (v.size() != before && room->lobby) room->lobby->dirty = true;
    if (v.empty()) emptied.push_back(room.get());
  }
  for (Room* r : emptied) CloseRoomIfEmpty(*r);
}

void RoomServer::UpdateLobbyProps(Room& room) {
  room.lobbyProps.Clear();
  for (const auto& k : room.lobbyKeys)
    if (const Value* v = room.props.Find(k)) room.lobbyProps.Set(k, *v);
  if (room.lobby) room.lobby->dirty = true;
}

bool RoomServer::OnSetRoomProps(Peer& peer, ByteReader& r) {
  PropertyTable props, expected;
  if (!ReadPropsUpdate(r, props, expected)) return false;
  Room* room = peer.room;
  if (!room) {
    SendOpFailed(peer, Msg::SetRoomProps, ErrorCode::kNotAllowedNow, "not in a room");
    return true;
  }
  const PropsLimits limits{def_.maxRoomProperties, def_.maxRoomPropertyBytes, "too many room properties"};
  if (!MergeProps(peer, Msg::SetRoomProps, room->props, room->propsBytes, props, expected, limits))
    return true;
  bool listed = false;
  for (const auto& e : props)
    listed |= std::find(room->lobbyKeys.begin(), room->lobbyKeys.end(), e.key) != room->lobbyKeys.end();
  if (listed) UpdateLobbyProps(*room);
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::RoomPropsChanged);
  b.W().I32(peer.actor);
  ValueCodec::WriteTable(b.W(), props, nullptr);
  if (b.End(at)) SendToRoom(*room, Channel::Reliable, scratch_);
  return true;
}

bool RoomServer::OnSetPlayerProps(Peer& peer, ByteReader& r) {
  const std::int32_t target = r.I32();
  PropertyTable props, expected;
  if (!r.Ok() || !ReadPropsUpdate(r, props, expected)) return false;
  Room* room = peer.room;
  if (!room) {
    SendOpFailed(peer, Msg::SetPlayerProps, ErrorCode::kNotAllowedNow, "not in a room");
    return true;
  }
  Actor* actor = room->FindActive(target);
  if (!actor) {
    SendOpFailed(peer, Msg::SetPlayerProps, ErrorCode::kInvalidArguments, "no such player");
    return true;
  }
  if (target != peer.actor && peer.actor != room->master) {
    stats_.refused++;
    logging::Warn(kTag, "actor {} of room {} tried to set properties of actor {}: refused", peer.actor,
                  room->name, target);
    SendOpFailed(peer, Msg::SetPlayerProps, ErrorCode::kInvalidOperation,
                 "only the master client may set another player's properties");
    return true;
  }
  const PropsLimits limits{def_.maxPlayerProperties, def_.maxPlayerPropertyBytes,
                           "too many player properties"};
  if (!MergeProps(peer, Msg::SetPlayerProps, actor->props, actor->propsBytes, props, expected, limits))
    return true;
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::PlayerPropsChanged);
  b.W().I32(peer.actor);
  b.W().I32(target);
  ValueCodec::WriteTable(b.W(), props, nullptr);
  if (b.End(at)) SendToRoom(*room, Channel::Reliable, scratch_);
  return true;
}

bool RoomServer::OnSetRoomFlags(Peer& peer, ByteReader& r) {
  const std::uint8_t which = r.U8();
  const std::uint8_t open = r.U8();
  const std::uint8_t visible = r.U8();
  if (!r.Ok() || !r.AtEnd() || which > 3 || open > 1 || visible > 1) return false;
  Room* room = peer.room;
  if (!room) {
    SendOpFailed(peer, Msg::SetRoomFlags, ErrorCode::kNotAllowedNow, "not in a room");
    return true;
  }
  if (which & 1) room->open = open != 0;
  if (which & 2) room->visible = visible != 0;
  if (room->lobby) room->lobby->dirty = true;
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::RoomFlagsChanged);
  b.W().U8(room->open ? 1 : 0);
  b.W().U8(room->visible ? 1 : 0);
  b.End(at);
  SendToRoom(*room, Channel::Reliable, scratch_);
  return true;
}

template <class Wants>
void RoomServer::SendToActors(const Room& room, int sender, Channel channel, bool useGroups,
                              std::uint8_t group, Wants&& wants) {
  for (const Actor& a : room.actors) {
    if (!a.active) continue;
    const bool self = a.number == sender;
    if (!wants(a, self)) continue;
    if (!self && useGroups && !a.groups.test(group)) continue;
    if (Peer* p = FindPeer(a.peer)) SendBytes(*p, channel, scratch_.data(), scratch_.size());
  }
}

bool RoomServer::InGroup(const Room& room, int actor, std::uint8_t group) const {
  if (group == 0) return true;
  const Actor* a = room.FindActor(actor);
  return a && a->groups.test(group);
}

bool RoomServer::OnRpc(Peer& peer, ByteReader& r) {
  const std::int32_t view = r.I32();
  const std::string_view method = r.Str16(def_.maxNameLength);
  const std::uint8_t target = r.U8();
  const std::int32_t targetActor = r.I32();
  const std::uint8_t flags = r.U8();
  const std::uint8_t group = r.U8();
  const std::uint8_t* args = r.Cursor();
  const std::size_t argsStart = r.Position();
  if (!r.Ok() || view <= 0 || method.empty() || target > 4) return false;
  {
    ByteReader peek = r;
    const std::uint8_t tag = peek.U8();
    if (tag != static_cast<std::uint8_t>(ValueKind::Array) &&
        tag != static_cast<std::uint8_t>(ValueKind::Null))
      return false;
  }
  if (!ValueCodec::Skip(r, def_.decodeLimits) || !r.AtEnd()) return false;
  const std::size_t argsSize = r.Position() - argsStart;
  Room* room = peer.room;
  if (!room) {
    stats_.refused++;
    return true;
  }
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::RpcCall);
  b.W().I32(peer.actor);
  b.W().I32(view);
  b.W().Str16(method);
  b.W().F64(ServerTime());
  b.W().Raw(args, argsSize);
  if (!b.End(at)) return true;
  const bool useGroups = !(flags & protocol::kRpcIgnoreGroups) && group != 0;
  const auto rpcTarget = static_cast<protocol::RpcTarget>(target);
  SendToActors(*room, peer.actor, Channel::Reliable, useGroups, group, [&](const Actor& a, bool self) {
    switch (rpcTarget) {
      case protocol::RpcTarget::All:
      case protocol::RpcTarget::Others:
        return !self;
      case protocol::RpcTarget::AllViaServer:
        return true;
      case protocol::RpcTarget::MasterClient:
        return a.number == room->master;
      case protocol::RpcTarget::Player:
        return a.number == targetActor;
    }
    return false;
  });
  return true;
}

bool RoomServer::OnRaiseEvent(Peer& peer, Channel channel, ByteReader& r) {
  const std::uint8_t code = r.U8();
  const std::uint8_t receivers = r.U8();
  const std::uint8_t group = r.U8();
  const std::uint16_t n = r.U16();
  if (!r.Ok() || receivers > 3 || n > def_.maxEventTargets) return false;
  std::vector<std::int32_t> targets(n);
  for (auto& t : targets) t = r.I32();
  const std::uint8_t* content = r.Cursor();
  const std::size_t start = r.Position();
  if (!r.Ok() || !ValueCodec::Skip(r, def_.decodeLimits) || !r.AtEnd()) return false;
  const std::size_t size = r.Position() - start;
  Room* room = peer.room;
  if (!room) {
    stats_.refused++;
    return true;
  }
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::Event);
  b.W().U8(code);
  b.W().I32(peer.actor);
  b.W().Raw(content, size);
  if (!b.End(at)) return true;
  const auto rec = static_cast<protocol::Receivers>(receivers);
  SendToActors(*room, peer.actor, channel, true, group, [&](const Actor& a, bool self) {
    switch (rec) {
      case protocol::Receivers::Others:
        return !self;
      case protocol::Receivers::All:
        return true;
      case protocol::Receivers::MasterClient:
        return a.number == room->master;
      case protocol::Receivers::Actors:
        return std::find(targets.begin(), targets.end(), a.number) != targets.end();
    }
    return false;
  });
  return true;
}

int RoomServer::ViewOwner(const Room& room, std::int32_t viewId) const {
  auto it = room.viewOwners.find(viewId);
  if (it != room.viewOwners.end()) return it->second;
  if (viewId >= protocol::kViewIdsPerActor) {
    const int creator = viewId / protocol::kViewIdsPerActor;
    return room.FindActor(creator) ? creator : 0;
  }
  return 0;
}

bool RoomServer::OnSerialize(Peer& peer, Channel channel, ByteReader& r) {
  const double sentTime = r.F64();
  const std::uint16_t n = r.U16();
  if (!r.Ok() || n > r.Remaining() / 7) return false;
  struct Entry {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t group;
  };
  // Small and bounded by the packet; kept on the stack for the usual case.
  Entry local[64];
  std::vector<Entry> spill;
  std::size_t count = 0;
  Room* room = peer.room;
  for (std::uint16_t i = 0; i < n; ++i) {
    const std::uint8_t* start = r.Cursor();
    const std::int32_t view = r.I32();
    const std::uint8_t group = r.U8();
    const std::uint16_t len = r.U16();
    const std::uint8_t* body = r.Take(len);
    if (!r.Ok() || view <= 0) return false;
    ByteReader sub(body, len);
    if (sub.U8() != static_cast<std::uint8_t>(ValueKind::Array)) return false;
    ByteReader whole(body, len);
    if (!ValueCodec::Skip(whole, def_.decodeLimits) || !whole.AtEnd()) return false;
    if (!room) continue;
    const int owner = ViewOwner(*room, view);
    if (!(owner == peer.actor || (owner == 0 && peer.actor == room->master))) {
      stats_.serializeDropped++;
      continue;
    }
    const Entry e{start, static_cast<std::size_t>(r.Cursor() - start), group};
    if (count < 64)
      local[count] = e;
    else
      spill.push_back(e);
    ++count;
  }
  if (!r.AtEnd()) return false;
  if (!room || count == 0) return true;
  auto entry = [&](std::size_t i) -> const Entry& { return i < 64 ? local[i] : spill[i - 64]; };
  for (const Actor& a : room->actors) {
    if (!a.active || a.number == peer.actor) continue;
    Peer* p = FindPeer(a.peer);
    if (!p) continue;
    std::size_t bytes = 19;
    for (std::size_t i = 0; i < count; ++i)
      if (a.groups.test(entry(i).group)) bytes += entry(i).size;
    std::vector<std::uint8_t>& out = Out(*p, channel, bytes);
    const std::size_t mark = out.size();
    protocol::PacketBuilder b(out);
    const std::size_t at = b.Begin(Msg::SerializeData);
    b.W().I32(peer.actor);
    b.W().F64(sentTime);
    const std::size_t countAt = b.W().Placeholder16();
    std::uint16_t written = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Entry& e = entry(i);
      if (!a.groups.test(e.group)) continue;
      b.W().Raw(e.data, e.size);
      ++written;
    }
    if (written == 0 || !b.End(at)) {
      out.resize(mark);
      continue;
    }
    b.W().Patch16(countAt, written);
  }
  return true;
}

bool RoomServer::OnChangeGroups(Peer& peer, ByteReader& r) {
  const std::uint8_t flags = r.U8();
  const std::uint16_t nr = r.U16();
  if (!r.Ok() || nr > 256) return false;
  const std::uint8_t* remove = r.Take(nr);
  const std::uint16_t na = r.U16();
  if (!r.Ok() || na > 256) return false;
  const std::uint8_t* add = r.Take(na);
  if (!r.Ok() || !r.AtEnd() || flags > 3) return false;
  Room* room = peer.room;
  if (!room) return true;
  Actor* a = room->FindActive(peer.actor);
  if (!a) return true;
  if (flags & 1) a->groups.reset();
  for (std::uint16_t i = 0; i < nr; ++i) a->groups.reset(remove[i]);
  if (flags & 2) a->groups.set();
  for (std::uint16_t i = 0; i < na; ++i) a->groups.set(add[i]);
  a->groups.set(0);
  return true;
}

bool RoomServer::OnSetViewOwner(Peer& peer, ByteReader& r) {
  const std::int32_t view = r.I32();
  std::int32_t owner = r.I32();
  if (!r.Ok() || !r.AtEnd() || view <= 0) return false;
  Room* room = peer.room;
  if (!room) return true;
  if (owner < 0) owner = -1;
  const int current = ViewOwner(*room, view);
  // Views below the first player range are room objects whose owner the
  // game arbitrates through room state, so any player may move them; a
  // player's own views move only by their owner or the master client.
  const bool allowed =
      peer.actor == current || peer.actor == room->master || view < protocol::kViewIdsPerActor;
  if (!allowed || (owner > 0 && !room->FindActive(owner))) {
    stats_.refused++;
    logging::Warn(kTag, "actor {} may not give view {} to {}: refused", peer.actor, view, owner);
    SendOpFailed(peer, Msg::SetViewOwner, ErrorCode::kInvalidOperation,
                 "not allowed to change this view's owner");
    return true;
  }
  if (owner == current) return true;
  room->viewOwners[view] = owner;
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::OwnerChanged);
  b.W().I32(view);
  b.W().I32(owner);
  b.W().I32(current);
  b.End(at);
  SendToRoom(*room, Channel::Reliable, scratch_);
  return true;
}

bool RoomServer::OnRequestOwnership(Peer& peer, ByteReader& r) {
  const std::int32_t view = r.I32();
  if (!r.Ok() || !r.AtEnd() || view <= 0) return false;
  Room* room = peer.room;
  if (!room) return true;
  const int owner = ViewOwner(*room, view);
  const int asked = owner > 0 ? owner : room->master;
  if (asked == peer.actor || asked == 0) return true;
  const Actor* a = room->FindActive(asked);
  Peer* p = a ? FindPeer(a->peer) : nullptr;
  if (!p) return true;
  scratch_.clear();
  protocol::PacketBuilder b(scratch_);
  const std::size_t at = b.Begin(Msg::OwnershipRequested);
  b.W().I32(view);
  b.W().I32(peer.actor);
  b.End(at);
  SendBytes(*p, Channel::Reliable, scratch_.data(), scratch_.size());
  return true;
}

// ---------------------------------------------------------------- lobby lists

void RoomServer::WriteRoomList(Lobby& lobby, std::vector<std::uint8_t>& out) {
  protocol::PacketBuilder b(out);
  const std::size_t at = b.Begin(Msg::RoomList);
  const std::size_t countAt = b.W().Placeholder16();
  std::uint16_t n = 0;
  for (Room* room : lobby.rooms) {
    if (!room->visible) continue;
    if (n >= def_.maxRoomListEntries) break;
    b.W().Str16(room->name);
    b.W().U8(static_cast<std::uint8_t>(room->actors.size()));
    b.W().U8(static_cast<std::uint8_t>(room->maxPlayers));
    b.W().U8(room->open ? 1 : 0);
    ValueCodec::WriteTable(b.W(), room->lobbyProps, nullptr);
    ++n;
  }
  b.W().Patch16(countAt, n);
  b.End(at);
}

void RoomServer::SendRoomLists(double now) {
  if (now - lastRoomList_ < def_.roomListInterval) return;
  lastRoomList_ = now;
  for (auto& [key, lobby] : lobbies_) {
    if (!lobby->dirty || lobby->members.empty()) continue;
    lobby->dirty = false;
    scratch2_.clear();
    WriteRoomList(*lobby, scratch2_);
    for (PeerId id : lobby->members)
      if (Peer* p = FindPeer(id)) SendBytes(*p, Channel::Reliable, scratch2_.data(), scratch2_.size());
  }
}

// ---------------------------------------------------------------- sending

std::vector<std::uint8_t>& RoomServer::Out(Peer& peer, Channel channel, std::size_t adding) {
  std::vector<std::uint8_t>& out = channel == Channel::Reliable ? peer.outReliable : peer.outUnreliable;
  const std::size_t limit =
      channel == Channel::Reliable ? protocol::kMaxPacket : protocol::kMaxUnreliablePacket;
  if (!out.empty() && out.size() + adding > limit) {
    transport_->Send(peer.id, channel, out.data(), out.size());
    stats_.packetsOut++;
    stats_.bytesOut += out.size();
    out.clear();
  }
  return out;
}

void RoomServer::SendBytes(Peer& peer, Channel channel, const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t>& out = Out(peer, channel, size);
  out.insert(out.end(), data, data + size);
}

void RoomServer::SendOpFailed(Peer& peer, Msg op, std::int16_t code, const std::string& message) {
  std::vector<std::uint8_t> buf;
  protocol::PacketBuilder b(buf);
  const std::size_t at = b.Begin(Msg::OpFailed);
  b.W().U8(static_cast<std::uint8_t>(op));
  b.W().I16(code);
  b.W().Str16(message);
  b.End(at);
  SendBytes(peer, Channel::Reliable, buf.data(), buf.size());
}

void RoomServer::SendToRoom(Room& room, Channel channel, const std::vector<std::uint8_t>& message,
                            int exceptActor) {
  for (const Actor& a : room.actors) {
    if (!a.active || a.number == exceptActor) continue;
    if (Peer* p = FindPeer(a.peer)) SendBytes(*p, channel, message.data(), message.size());
  }
}

void RoomServer::FlushAll() {
  for (auto& [id, p] : peers_) {
    for (Channel c : {Channel::Reliable, Channel::Unreliable}) {
      std::vector<std::uint8_t>& out = c == Channel::Reliable ? p->outReliable : p->outUnreliable;
      if (out.empty()) continue;
      transport_->Send(id, c, out.data(), out.size());
      stats_.packetsOut++;
      stats_.bytesOut += out.size();
      out.clear();
    }
  }
  transport_->Flush();
}

std::vector<RoomServer::RoomSnapshot> RoomServer::Rooms() const {
  std::vector<RoomSnapshot> out;
  for (const auto& [key, room] : rooms_) {
    RoomSnapshot s;
    s.name = room->name;
    s.open = room->open;
    s.visible = room->visible;
    s.maxPlayers = room->maxPlayers;
    s.master = room->master;
    s.properties = room->props;
    for (const Actor& a : room->actors) (a.active ? s.activeActors : s.inactiveActors).push_back(a.number);
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace rooms
