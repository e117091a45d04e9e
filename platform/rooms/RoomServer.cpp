// The server's loop: peers coming and going, packets and their abuse
// limits, and the batches every message goes out in.
#include "rooms/RoomServer.hpp"

#include <algorithm>
#include <cmath>

#include "log/Log.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/Printable.hpp"
#include "rooms/RoomServerInternal.hpp"

namespace rooms {

using protocol::Msg;

namespace {
std::uint64_t SeedOf(const ServerDef& def) {
  if (def.seed) return *def.seed;
  std::random_device rd;
  return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}
}  // namespace

RoomServer::RoomServer(ServerDef def, std::unique_ptr<ServerTransport> transport)
    : def_(std::move(def)),
      transport_(std::move(transport)),
      rng_(SeedOf(def_)),
      users_(def_.connectedUsers ? def_.connectedUsers : std::make_shared<ConnectedUsers>()),
      host_(users_->AddHost()) {
  customSizes_.fill(-1);
  for (const CustomTypeForm& f : def_.customTypes) customSizes_[f.code] = f.size;
  logging::Info(serverdetail::kTag, "room server for region {} started", def_.region);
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
  TransportEvent& e = event_;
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
  if (users_->StaleGeneration() != staleSeen_) {
    staleSeen_ = users_->StaleGeneration();
    staleScratch_.clear();
    users_->TakeStale(host_, staleScratch_);
    for (PeerId id : staleScratch_) DropStale(id);
  }
  // Housekeeping ten times a second is plenty and keeps a busy loop cheap.
  if (now - lastHousekeeping_ >= kHousekeepingInterval) {
    lastHousekeeping_ = now;
    Housekeeping(now);
  }
  SendRoomLists(now);
  FlushAll();
}

std::uint32_t RoomServer::WaitMilliseconds() const {
  constexpr double kLongest = 0.1;
  if (peers_.empty()) return static_cast<std::uint32_t>(kLongest * 1000);
  const double due =
      std::min(lastHousekeeping_ + kHousekeepingInterval, lastRoomList_ + def_.roomListInterval);
  const double wait = std::clamp(due + kTimerSlack - transport_->Now(), 0.0, kLongest);
  return static_cast<std::uint32_t>(std::ceil(wait * 1000));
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
      logging::Info(serverdetail::kTag, "peer {} timed out", id);
      DropPeer(*p, DisconnectCause::ServerTimeout, "timed out");
    }
  }
  ExpireInactive(now);
  ServeWaitingJoins(roomsChanged_);
  roomsChanged_ = false;
}

// ---------------------------------------------------------------- peers

void RoomServer::OnConnected(PeerId id) {
  const double now = transport_->Now();
  // Handshakes are cheap to start, so a flood of them is cut well before it
  // can crowd out real users.
  if (peers_.size() >= ConnectionSlots(def_.maxPeers)) {
    stats_.connectionsRefused++;
    LogRefusal("peer {} refused: too many connections", id);
    transport_->Disconnect(id);
    return;
  }
  auto p = std::make_unique<Peer>();
  p->id = id;
  p->connectedAt = p->lastHeard = p->tokensAt = p->byteTokensAt = now;
  p->tokens = def_.messageBurst;
  p->byteTokens = def_.byteBurst;
  peers_[id] = std::move(p);
}

void RoomServer::OnDisconnected(PeerId id, bool timedOut) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  Peer& p = *it->second;
  if (timedOut) stats_.timeouts++;
  if (p.room) LeaveRoom(p, true);
  LeaveLobby(p);
  if (p.hello) users_->Release(p.userId, {host_, id});
  peers_.erase(it);
}

void RoomServer::DropPeer(Peer& peer, DisconnectCause cause, const char* why) {
  Send(peer, Channel::Reliable, msg::Refused{static_cast<std::uint8_t>(cause), why});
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
  // Bytes count as well as messages: a few huge messages cost the room as
  // much as many small ones.
  if (!TakeBytes(peer, data.size())) {
    stats_.rateLimitedBytes++;
    RateStrike(peer, "byte");
    return;
  }
  protocol::PacketParser parser(data.data(), data.size());
  Msg kind;
  ByteReader body;
  while (parser.Next(kind, body)) {
    if (!TakeToken(peer)) {
      stats_.rateLimited++;
      if (!RateStrike(peer, "message")) return;
      continue;
    }
    // Each message is framed on its own: one that does not parse is
    // dropped and counted, the others still count.
    if (!OnMessage(peer, channel, kind, body))
      if (Peer* p = FindPeer(id)) Malformed(*p, "message");
    // A handler (or the malformed count) may have dropped the peer.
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
  if (peer.malformed <= 3) LogRefusal("peer {} sent a malformed packet ({}): dropped", peer.id, what);
  if (peer.malformed >= def_.malformedLimit) {
    stats_.peersDropped++;
    LogRefusal("peer {} disconnected after {} malformed packets", peer.id, peer.malformed);
    DropPeer(peer, DisconnectCause::ServerLogic, "malformed packets");
  }
}

bool RoomServer::RateStrike(Peer& peer, const char* what) {
  const double now = transport_->Now();
  if (now - peer.strikesSince > def_.malformedWindow) {
    peer.strikesSince = now;
    peer.strikes = 0;
  }
  if (++peer.strikes <= def_.rateStrikeLimit) return true;
  stats_.peersDropped++;
  LogRefusal("peer {} disconnected: it keeps exceeding the {} rate", peer.id, what);
  DropPeer(peer, DisconnectCause::ServerLogic, "rate limit exceeded");
  return false;
}

void RoomServer::CountRefusal(std::uint64_t RefusedRequests::*cause) {
  stats_.refused++;
  stats_.refusedBy.*cause += 1;
}

bool RoomServer::TakeBytes(Peer& peer, std::size_t bytes) {
  const double now = transport_->Now();
  peer.byteTokens =
      std::min(def_.byteBurst, peer.byteTokens + (now - peer.byteTokensAt) * def_.bytesPerSecond);
  peer.byteTokensAt = now;
  if (peer.byteTokens < static_cast<double>(bytes)) return false;
  peer.byteTokens -= static_cast<double>(bytes);
  return true;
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
      return OnPing(peer, channel, r);
    case Msg::JoinLobby:
      return OnJoinLobby(peer, r);
    case Msg::LeaveLobby:
      return OnLeaveLobby(peer, r);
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
    case Msg::SetNickname:
      return OnSetNickname(peer, r);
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
    case Msg::Bye:
      return OnBye(peer, r);
    default:
      return false;
  }
}

// ---------------------------------------------------------------- connection handlers

bool RoomServer::OnHello(Peer& peer, ByteReader& r) {
  msg::Hello m;
  if (!Read(r, m)) return false;
  if (peer.hello) return true;
  if (m.protocolVersion != protocol::kVersion) {
    stats_.connectionsRefused++;
    DropPeer(peer, DisconnectCause::ServerLogic, "protocol version mismatch");
    return true;
  }
  std::size_t ready = 0;
  for (auto& [id, p] : peers_) ready += p->hello ? 1 : 0;
  if (ready >= def_.maxPeers) {
    stats_.connectionsRefused++;
    LogRefusal("peer {} refused: concurrent-user limit {} reached", peer.id, def_.maxPeers);
    DropPeer(peer, DisconnectCause::MaxCcuReached, "concurrent-user limit reached");
    return true;
  }
  // Ids are not authenticated, so two rules keep one player from taking
  // another's place: the guest ids are the server's to hand out, and an id
  // already connected is not given to a second connection, unless that one
  // proves to be the first come back (by the key the first was welcomed
  // with): a lost link is then taken over at once, not after its time-out.
  const bool guest = m.userId.empty();
  if (!guest && m.userId.starts_with(serverdetail::kGuestIdPrefix)) {
    CountRefusal(&RefusedRequests::userId);
    LogRefusal("peer {} refused: user id {} is of the server's guest ids", peer.id, Printable{m.userId});
    DropPeer(peer, DisconnectCause::InvalidAuthentication, "guest ids are handed out by the server");
    return true;
  }
  // A guest coming back is known by its key alone.
  if (guest) m.userId = users_->IdOfKey(m.resumeKey);
  if (m.userId.empty()) m.userId = NewGuestId();
  const std::string key = NewToken();
  ConnectedUsers::Holder stale;
  ConnectedUsers::Claim claim = users_->Take(m.userId, {host_, peer.id}, key, m.resumeKey, &stale);
  // Two hosts may draw one guest id at once; the one that loses draws again.
  while (guest && claim == ConnectedUsers::Claim::Taken) {
    m.userId = NewGuestId();
    claim = users_->Take(m.userId, {host_, peer.id}, key, {}, &stale);
  }
  if (claim == ConnectedUsers::Claim::Taken) {
    CountRefusal(&RefusedRequests::userId);
    LogRefusal("peer {} refused: user id {} is connected already", peer.id, Printable{m.userId});
    DropPeer(peer, DisconnectCause::InvalidAuthentication, "this user id is connected already");
    return true;
  }
  if (claim == ConnectedUsers::Claim::Resumed && stale.host == host_) DropStale(stale.peer);
  peer.hello = true;
  peer.version = std::move(m.gameVersion);
  peer.userId = std::move(m.userId);
  peer.nickname = std::move(m.nickname);
  Send(peer, Channel::Reliable, msg::Welcome{ServerTime(), def_.region, peer.userId, key});
  return true;
}

std::string RoomServer::NewGuestId() {
  std::string id;
  do {
    id = fmt::format("{}{:012x}", serverdetail::kGuestIdPrefix, rng_() & 0xFFFFFFFFFFFFull);
  } while (users_->Contains(id));
  return id;
}

void RoomServer::DropStale(PeerId id) {
  Peer* p = FindPeer(id);
  if (!p) return;
  stats_.staleReplaced++;
  logging::Info(serverdetail::kTag, "peer {} ({}) replaced by its player's new connection", id,
                Printable{p->userId});
  DropPeer(*p, DisconnectCause::DisconnectByServer, "replaced by a new connection of the same player");
}

bool RoomServer::OnPing(Peer& peer, Channel channel, ByteReader& r) {
  msg::Ping m;
  if (!Read(r, m)) return false;
  // Answered the way it came: an unreliable ping is not held up behind
  // reliable traffic, and neither is its answer.
  Send(peer, channel, msg::Pong{m.clientTime, ServerTime()});
  return true;
}

bool RoomServer::OnBye(Peer& peer, ByteReader& r) {
  msg::Bye m;
  if (!Read(r, m)) return false;
  const PeerId id = peer.id;
  if (peer.room) LeaveRoom(peer, true);
  transport_->Disconnect(id);
  OnDisconnected(id, false);
  return true;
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
  if (!peer.toFlush) {
    peer.toFlush = true;
    toFlush_.push_back(peer.id);
  }
  return out;
}

void RoomServer::SendBytes(Peer& peer, Channel channel, const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t>& out = Out(peer, channel, size);
  out.insert(out.end(), data, data + size);
}

void RoomServer::SendOpFailed(Peer& peer, Msg op, std::int16_t code, std::string_view message) {
  Send(peer, Channel::Reliable, msg::OpFailed{op, code, std::string(message.substr(0, def_.wire.maxText))});
}

void RoomServer::SendToRoom(Room& room, Channel channel, const std::vector<std::uint8_t>& message,
                            int exceptActor) {
  for (const Actor& a : room.actors) {
    if (!a.active || a.number == exceptActor) continue;
    if (Peer* p = FindPeer(a.peer)) SendBytes(*p, channel, message.data(), message.size());
  }
}

void RoomServer::FlushAll() {
  for (PeerId id : toFlush_) {
    Peer* p = FindPeer(id);
    if (!p) continue;  // gone since
    p->toFlush = false;
    for (Channel c : {Channel::Reliable, Channel::Unreliable}) {
      std::vector<std::uint8_t>& out = c == Channel::Reliable ? p->outReliable : p->outUnreliable;
      if (out.empty()) continue;
      transport_->Send(id, c, out.data(), out.size());
      stats_.packetsOut++;
      stats_.bytesOut += out.size();
      out.clear();
    }
  }
  toFlush_.clear();
  transport_->Flush();
}

std::string RoomServer::StatsLine() const {
  const ServerStats& s = stats_;
  const ServerTransport::Refusals transport = transport_->Refused();
  return fmt::format(
      "region {}: clients {}, rooms {}, lobbies {}; in {} packets {} bytes, out {} packets {} bytes; "
      "dropped malformed {}, rate-limited messages {}, rate-limited packets {}, refused requests {} "
      "(outside a room {}, not the view's owner {}, view owner changes {}, others' properties {}, "
      "rejoin tokens {}, user ids {}, custom values {}), "
      "foreign view updates {}, seats not kept {}, random joins cut short {}, random joins that waited {}, "
      "idle rooms closed {}; "
      "requests past a limit {}; connections refused {}, from a crowded address {}, without a free slot {}; "
      "peers cut {}, timed out {}, replaced by their reconnect {}",
      def_.region, peers_.size(), rooms_.size(), lobbies_.size(), s.packetsIn, s.bytesIn, s.packetsOut,
      s.bytesOut, s.malformed, s.rateLimited, s.rateLimitedBytes, s.refused, s.refusedBy.outsideRoom,
      s.refusedBy.notViewOwner, s.refusedBy.viewOwnerChange, s.refusedBy.othersProperties,
      s.refusedBy.rejoinToken, s.refusedBy.userId, s.refusedBy.customValue, s.serializeDropped,
      s.seatsNotKept, s.joinSearchesCut, s.joinsWaited, s.dormantClosed, s.limitsRefused,
      s.connectionsRefused, transport.crowdedAddress, transport.noFreeSlot, s.peersDropped, s.timeouts,
      s.staleReplaced);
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
