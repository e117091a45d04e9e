#include "rooms/RoomClient.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/NetworkView.hpp"

namespace rooms {

using protocol::Msg;
namespace {
constexpr const char* kTag = "rooms";
constexpr std::size_t kMaxMethodName = 64;
constexpr double kDisconnectGrace = 2.0;

bool IsRoomMessage(Msg kind) {
  switch (kind) {
    case Msg::Welcome:
    case Msg::Pong:
    case Msg::Refused:
      return false;
    default:
      return true;
  }
}

// Whether every expected entry stands in `table` with that value.
bool HoldsAll(const PropertyTable& table, const PropertyTable& expected) {
  for (const auto& e : expected) {
    const Value* v = table.Find(e.key);
    if (!v || !(*v == e.value)) return false;
  }
  return true;
}
}  // namespace

struct RoomClient::Probe {
  std::string region;
  std::unique_ptr<ClientTransport> transport;
  int answers = 0;
  double rttSum = 0;
  bool done = false;
};

RoomClient::RoomClient(ClientDef def) : def_(std::move(def)) {
  if (def_.clock) {
    clock_ = def_.clock;
  } else {
    const auto start = std::chrono::steady_clock::now();
    clock_ = [start] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
  }
  settings_ = def_.settings ? def_.settings : &memorySettings_;
  groups_.set(0);
  outsidePlayer_.isLocal = true;
  outsidePlayer_.nickname = def_.nickname;
}

RoomClient::~RoomClient() {
  DetachFromWorld();
  if (transport_ && state_ != ConnectionState::Disconnected) {
    std::size_t at;
    Begin(Channel::Reliable, at, Msg::Bye);
    End(Channel::Reliable, at);
    Flush();
    transport_->Disconnect();
  }
  for (NetworkView* v : attached_) v->client_ = nullptr;
}

void RoomClient::AttachToWorld(engine::World& world) {
  DetachFromWorld();
  world_ = &world;
  hookId_ = world.AddPhaseHook(engine::Phase::DeliverMessages, [this] { Service(); });
}

void RoomClient::DetachFromWorld() {
  if (world_) world_->RemovePhaseHook(hookId_);
  world_ = nullptr;
}

// ---------------------------------------------------------------- listeners

void RoomClient::AddListener(ClientListener* listener) {
  if (listener && !HasListener(listener)) listeners_.push_back(listener);
}

void RoomClient::RemoveListener(ClientListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

bool RoomClient::HasListener(const ClientListener* listener) const {
  return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

template <class F>
void RoomClient::Notify(F&& f) {
  // A listener may add or remove listeners while it runs.
  const std::vector<ClientListener*> copy = listeners_;
  for (ClientListener* l : copy)
    if (HasListener(l)) f(*l);
}

int RoomClient::AddEventHandler(EventHandler handler) {
  const int id = nextHandlerId_++;
  eventHandlers_.emplace_back(id, std::move(handler));
  return id;
}

void RoomClient::RemoveEventHandler(int id) {
  eventHandlers_.erase(std::remove_if(eventHandlers_.begin(), eventHandlers_.end(),
                                      [id](const auto& h) { return h.first == id; }),
                       eventHandlers_.end());
}

// ---------------------------------------------------------------- settings

std::optional<std::string> RoomClient::StoredBestRegion() const {
  return settings_->GetString(def_.bestRegionKey);
}

void RoomClient::ClearStoredBestRegion() { settings_->Delete(def_.bestRegionKey); }

void RoomClient::SetSettingsStore(SettingsStore* store) { settings_ = store ? store : &memorySettings_; }

void RoomClient::SetSendRate(int perSecond) { sendRate_ = std::clamp(perSecond, 1, 1000); }

void RoomClient::SetSerializationRate(int perSecond) { serializationRate_ = std::clamp(perSecond, 1, 1000); }

double RoomClient::ServerTime() const {
  if (offline_) return Now();
  return Now() + timeOffset_;
}

// ---------------------------------------------------------------- connection

bool RoomClient::ConnectToRegion(std::string_view region, std::string_view gameVersion) {
  if (!MayConnect()) return false;
  version_ = std::string(gameVersion);
  return StartConnect(std::string(region));
}

bool RoomClient::MayConnect() const {
  if (offline_) {
    logging::Warn(kTag, "connect ignored in offline mode");
    return false;
  }
  if (state_ != ConnectionState::Disconnected) {
    logging::Warn(kTag, "connect ignored: the client is {}", ConnectionStateName(state_));
    return false;
  }
  return true;
}

bool RoomClient::StartConnect(const std::string& region) {
  const RegionAddress* target = nullptr;
  for (const RegionAddress& r : def_.regions)
    if (r.name == region) target = &r;
  state_ = ConnectionState::Connecting;
  disconnectRequested_ = false;
  refusedCause_ = DisconnectCause::None;
  everConnected_ = false;
  if (!target) {
    logging::Warn(kTag, "no server for region \"{}\"", region);
    FailConnect(DisconnectCause::InvalidRegion);
    return false;
  }
  region_ = region;
  transport_ = def_.connector ? def_.connector(target->address) : nullptr;
  if (!transport_) {
    FailConnect(DisconnectCause::ExceptionOnConnect);
    return false;
  }
  lastHeard_ = Now();
  logging::Info(kTag, "connecting to region {} at {}", region, target->address);
  return true;
}

void RoomClient::FailConnect(DisconnectCause cause) {
  state_ = ConnectionState::Disconnected;
  if (transport_) retired_ = std::move(transport_);
  Defer([this, cause] {
    Notify([cause](ClientListener& l) { l.OnFailedToConnectToService(cause); });
    Notify([](ClientListener& l) { l.OnDisconnectedFromService(); });
  });
}

bool RoomClient::ConnectToBestRegion(std::string_view gameVersion) {
  if (!MayConnect()) return false;
  version_ = std::string(gameVersion);
  auto enabled = [this](const std::string& name) {
    const std::uint32_t flag = Regions::Flag(name);
    return flag ? (enabledRegions_ & flag) != 0 : enabledRegions_ == Regions::kAllEnabled;
  };
  if (auto stored = StoredBestRegion()) {
    for (const RegionAddress& r : def_.regions)
      if (r.name == *stored && enabled(r.name)) return StartConnect(r.name);
  }
  std::vector<const RegionAddress*> candidates;
  for (const RegionAddress& r : def_.regions)
    if (enabled(r.name)) candidates.push_back(&r);
  if (candidates.empty()) {
    logging::Warn(kTag, "no enabled region to connect to");
    state_ = ConnectionState::Connecting;
    FailConnect(DisconnectCause::InvalidRegion);
    return false;
  }
  if (candidates.size() == 1) {
    settings_->SetString(def_.bestRegionKey, candidates.front()->name);
    return StartConnect(candidates.front()->name);
  }
  state_ = ConnectionState::Connecting;
  probes_.clear();
  probeStarted_ = Now();
  for (const RegionAddress* r : candidates) {
    Probe p;
    p.region = r->name;
    p.transport = def_.connector ? def_.connector(r->address) : nullptr;
    p.done = !p.transport;
    probes_.push_back(std::move(p));
  }
  return true;
}

void RoomClient::ServiceProbes(double now) {
  std::vector<std::uint8_t> buf;
  for (Probe& p : probes_) {
    if (p.done) continue;
    TransportEvent e;
    while (!p.done && p.transport->Poll(e)) {
      auto ping = [&] {
        buf.clear();
        protocol::PacketBuilder b(buf);
        const std::size_t at = b.Begin(Msg::Ping);
        b.W().F64(now);
        b.End(at);
        p.transport->Send(Channel::Reliable, buf.data(), buf.size());
        p.transport->Flush();
      };
      if (e.type == TransportEvent::Type::Connected) {
        ping();
      } else if (e.type == TransportEvent::Type::Disconnected) {
        p.done = true;
      } else {
        protocol::PacketParser parser(e.data.data(), e.data.size());
        Msg kind;
        ByteReader body;
        while (parser.Next(kind, body)) {
          if (kind != Msg::Pong) continue;
          const double sent = body.F64();
          if (!body.Ok()) continue;
          p.rttSum += std::max(0.0, now - sent);
          if (++p.answers >= def_.probePings) {
            p.done = true;
            p.transport->Disconnect();
          } else {
            ping();
          }
        }
      }
    }
  }
  const bool allDone = std::all_of(probes_.begin(), probes_.end(), [](const Probe& p) { return p.done; });
  if (allDone || now - probeStarted_ > def_.probeTimeout) FinishProbes();
}

void RoomClient::FinishProbes() {
  const Probe* best = nullptr;
  double bestRtt = 0;
  for (const Probe& p : probes_) {
    if (p.answers == 0) continue;
    const double rtt = p.rttSum / p.answers;
    if (!best || rtt < bestRtt) {
      best = &p;
      bestRtt = rtt;
    }
  }
  std::string region = best ? best->region : std::string();
  for (Probe& p : probes_)
    if (p.transport && !p.done) p.transport->Disconnect();
  probes_.clear();
  if (region.empty()) {
    logging::Warn(kTag, "no region answered the ping");
    FailConnect(DisconnectCause::ExceptionOnConnect);
    return;
  }
  logging::Info(kTag, "best region is {} ({:.1f} ms)", region, bestRtt * 1000.0);
  settings_->SetString(def_.bestRegionKey, region);
  StartConnect(region);
}

void RoomClient::Disconnect() {
  if (offline_) return;
  if (!probes_.empty()) {
    for (Probe& p : probes_)
      if (p.transport && !p.done) p.transport->Disconnect();
    probes_.clear();
    state_ = ConnectionState::Disconnected;
    Defer([this] { Notify([](ClientListener& l) { l.OnDisconnectedFromService(); }); });
    return;
  }
  if (!transport_ || state_ == ConnectionState::Disconnected || state_ == ConnectionState::Disconnecting)
    return;
  std::size_t at;
  Begin(Channel::Reliable, at, Msg::Bye);
  End(Channel::Reliable, at);
  Flush();
  state_ = ConnectionState::Disconnecting;
  disconnectRequested_ = true;
  disconnectStarted_ = Now();
  transport_->Disconnect();
}

bool RoomClient::SetOfflineMode(bool offline) {
  if (offline == offline_) return true;
  if (offline) {
    if (state_ != ConnectionState::Disconnected) {
      logging::Warn(kTag, "offline mode can only be switched on while disconnected");
      return false;
    }
    offline_ = true;
    state_ = ConnectionState::ConnectedAndReady;
    region_.clear();
    Defer([this] { Notify([](ClientListener& l) { l.OnConnectedToMaster(); }); });
    return true;
  }
  if (room_) LeaveRoomLocally();
  offline_ = false;
  state_ = ConnectionState::Disconnected;
  Defer([this] { Notify([](ClientListener& l) { l.OnDisconnectedFromService(); }); });
  return true;
}

// ---------------------------------------------------------------- service

void RoomClient::Service() {
  const double now = Now();
  if (!deferred_.empty()) {
    std::vector<std::function<void()>> run;
    run.swap(deferred_);
    for (auto& fn : run) fn();
  }
  if (!probes_.empty()) ServiceProbes(now);
  if (transport_) PollTransport(now);
  // Messages held while the queue was off go out in their order, and stop
  // again as soon as a handler switches the queue off.
  while (queueRunning_ && !held_.empty()) {
    auto [kind, bytes] = std::move(held_.front());
    held_.pop_front();
    ByteReader r(bytes.data(), bytes.size());
    if (!Dispatch(kind, r)) {
      stats_.malformed++;
      logging::Warn(kTag, "malformed message {} from the server dropped", static_cast<int>(kind));
    }
  }
  retired_.reset();
  if (!transport_ || offline_) return;
  const bool open = state_ == ConnectionState::Initialising || state_ == ConnectionState::ConnectedAndReady;
  if (state_ == ConnectionState::Disconnecting && now - disconnectStarted_ > kDisconnectGrace) {
    // The other side never acknowledged; stop waiting.
    retired_ = std::move(transport_);
    OnTransportDisconnected(false);
    retired_.reset();
    return;
  }
  if (state_ == ConnectionState::Connecting && now - lastHeard_ > def_.connectTimeout) {
    logging::Warn(kTag, "no answer from region {} in {:.1f} s", region_, def_.connectTimeout);
    retired_ = std::move(transport_);
    OnTransportDisconnected(true);
    retired_.reset();
    return;
  }
  if (open && now - lastHeard_ > def_.timeout) {
    logging::Warn(kTag, "no word from the server for {:.1f} s", now - lastHeard_);
    refusedCause_ = DisconnectCause::ClientTimeout;
    retired_ = std::move(transport_);
    OnTransportDisconnected(true);
    retired_.reset();
    return;
  }
  if (open && now >= nextPing_) {
    nextPing_ = now + def_.pingInterval;
    std::size_t at;
    Begin(Channel::Reliable, at, Msg::Ping).F64(now);
    End(Channel::Reliable, at);
  }
  // Timers keep their phase, so a caller that pumps at exactly the rate
  // does not skip every other turn; after a stall they start afresh.
  auto due = [now](double& next, double interval) {
    if (now < next) return false;
    next += interval;
    if (next <= now) next = now + interval;
    return true;
  };
  if (room_ && due(nextSerialize_, 1.0 / serializationRate_)) SerializeViews();
  if (due(nextSend_, 1.0 / sendRate_)) Flush();
}

void RoomClient::PollTransport(double now) {
  TransportEvent e;
  while (transport_ && transport_->Poll(e)) {
    switch (e.type) {
      case TransportEvent::Type::Connected: {
        state_ = ConnectionState::Connected;
        everConnected_ = true;
        lastHeard_ = now;
        std::size_t at;
        ByteWriter w = Begin(Channel::Reliable, at, Msg::Hello);
        w.U16(protocol::kVersion);
        w.Str16(version_);
        w.Str16(def_.userId);
        w.Str16(def_.nickname);
        End(Channel::Reliable, at);
        Flush();
        Notify([](ClientListener& l) { l.OnConnectedToService(); });
        break;
      }
      case TransportEvent::Type::Disconnected:
        retired_ = std::move(transport_);
        OnTransportDisconnected(e.timedOut);
        return;
      case TransportEvent::Type::Received:
        lastHeard_ = now;
        stats_.packetsIn++;
        stats_.bytesIn += e.data.size();
        OnPacket(e.data);
        break;
    }
  }
}

void RoomClient::OnTransportDisconnected(bool timedOut) {
  const ConnectionState was = state_;
  state_ = ConnectionState::Disconnected;
  held_.clear();
  pending_ = Pending::None;
  inLobby_ = false;
  const bool hadRoom = room_ != nullptr;
  if (hadRoom) ClearRoom();
  DisconnectCause cause = refusedCause_;
  if (disconnectRequested_) {
    logging::Info(kTag, "disconnected");
  } else if (!everConnected_ || was == ConnectionState::Connecting) {
    if (cause == DisconnectCause::None) cause = DisconnectCause::ExceptionOnConnect;
    logging::Warn(kTag, "could not connect: {}", DisconnectCauseName(cause));
    Notify([cause](ClientListener& l) { l.OnFailedToConnectToService(cause); });
    Notify([](ClientListener& l) { l.OnDisconnectedFromService(); });
    return;
  } else {
    if (cause == DisconnectCause::None)
      cause = timedOut ? DisconnectCause::ClientTimeout : DisconnectCause::DisconnectByServer;
    logging::Warn(kTag, "connection lost: {}", DisconnectCauseName(cause));
  }
  if (hadRoom) Notify([](ClientListener& l) { l.OnLeftRoom(); });
  if (!disconnectRequested_) Notify([cause](ClientListener& l) { l.OnConnectionFail(cause); });
  Notify([](ClientListener& l) { l.OnDisconnectedFromService(); });
}

void RoomClient::OnPacket(const std::vector<std::uint8_t>& data) {
  protocol::PacketParser parser(data.data(), data.size());
  Msg kind;
  ByteReader body;
  while (parser.Next(kind, body)) {
    if (IsRoomMessage(kind) && (!queueRunning_ || !held_.empty())) {
      held_.emplace_back(kind, std::vector<std::uint8_t>(body.Cursor(), body.Cursor() + body.Remaining()));
      continue;
    }
    if (!Dispatch(kind, body)) {
      stats_.malformed++;
      logging::Warn(kTag, "malformed message {} from the server dropped", static_cast<int>(kind));
      return;
    }
    if (!transport_) return;  // a handler disconnected
  }
  if (parser.Broken()) {
    stats_.malformed++;
    logging::Warn(kTag, "malformed packet from the server dropped");
  }
}

// ---------------------------------------------------------------- dispatch

bool RoomClient::Dispatch(Msg kind, ByteReader& r) {
  const DecodeLimits& lim = def_.decodeLimits;
  switch (kind) {
    case Msg::Welcome: {
      r.F64();
      r.Str16(64);
      const std::string_view user = r.Str16(64);
      if (!r.Ok() || !r.AtEnd()) return false;
      userId_ = std::string(user);
      state_ = ConnectionState::Initialising;
      awaitingFirstPong_ = true;
      timeSamples_.clear();
      nextPing_ = 0;
      std::size_t at;
      Begin(Channel::Reliable, at, Msg::Ping).F64(Now());
      End(Channel::Reliable, at);
      Flush();
      return true;
    }
    case Msg::Pong: {
      const double sent = r.F64();
      const double server = r.F64();
      if (!r.Ok() || !r.AtEnd()) return false;
      const double now = Now();
      // An echo that is no time we could have pinged at (later than now,
      // older than the time-out) would wreck the ping and the clock; drop it.
      if (!(sent <= now) || now - sent > def_.timeout || !std::isfinite(server)) return true;
      const double rtt = std::max(0.0, now - sent);
      timeSamples_.push_back({rtt, server + rtt / 2 - now});
      if (timeSamples_.size() > 8) timeSamples_.erase(timeSamples_.begin());
      // The sample that travelled fastest says the most about the clock.
      const TimeSample* best = &timeSamples_.front();
      double sum = 0;
      for (const TimeSample& s : timeSamples_) {
        sum += s.rtt;
        if (s.rtt < best->rtt) best = &s;
      }
      timeOffset_ = best->offset;
      pingMs_ = static_cast<int>(sum / timeSamples_.size() * 1000.0 + 0.5);
      if (awaitingFirstPong_) {
        awaitingFirstPong_ = false;
        state_ = ConnectionState::ConnectedAndReady;
        logging::Info(kTag, "connected to region {} as {}", region_, userId_);
        Notify([](ClientListener& l) { l.OnConnectedToMaster(); });
      }
      return true;
    }
    case Msg::Refused: {
      const std::uint8_t cause = r.U8();
      const std::string message(r.Str16(1024));
      if (!r.Ok()) return false;
      refusedCause_ = cause <= static_cast<std::uint8_t>(DisconnectCause::DisconnectByServer)
                          ? static_cast<DisconnectCause>(cause)
                          : DisconnectCause::DisconnectByServer;
      logging::Warn(kTag, "the server refused us: {} ({})", message, DisconnectCauseName(refusedCause_));
      if (refusedCause_ == DisconnectCause::MaxCcuReached)
        Notify([](ClientListener& l) { l.OnMaxCcuReached(); });
      return true;
    }
    case Msg::LobbyJoined: {
      r.Str16(64);
      if (!r.Ok() || !r.AtEnd()) return false;
      inLobby_ = true;
      Notify([](ClientListener& l) { l.OnJoinedLobby(); });
      return true;
    }
    case Msg::LobbyLeft: {
      if (!r.AtEnd()) return false;
      inLobby_ = false;
      roomList_.clear();
      Notify([](ClientListener& l) { l.OnLeftLobby(); });
      return true;
    }
    case Msg::RoomList: {
      const std::uint16_t n = r.U16();
      if (!r.Ok() || n > r.Remaining()) return false;
      std::vector<RoomInfo> list(n);
      for (RoomInfo& info : list) {
        info.name = std::string(r.Str16(64));
        info.playerCount = r.U8();
        info.maxPlayers = r.U8();
        info.isOpen = r.U8() != 0;
        if (!r.Ok() || !ValueCodec::ReadTable(r, info.lobbyProperties, &types_, lim)) return false;
      }
      if (!r.AtEnd()) return false;
      roomList_ = std::move(list);
      Notify([](ClientListener& l) { l.OnRoomListUpdate(); });
      return true;
    }
    case Msg::OpFailed: {
      const auto op = static_cast<Msg>(r.U8());
      const std::int16_t code = r.I16();
      const std::string message(r.Str16(1024));
      if (!r.Ok() || !r.AtEnd()) return false;
      logging::Info(kTag, "request {} failed: {} {}", static_cast<int>(op), code, message);
      switch (op) {
        case Msg::CreateRoom:
        case Msg::JoinRoom:
        case Msg::JoinRandom: {
          const Pending was = pending_;
          pending_ = Pending::None;
          if (was == Pending::Create)
            Notify([&](ClientListener& l) { l.OnCreateRoomFailed(code, message); });
          else if (was == Pending::JoinRandom)
            Notify([&](ClientListener& l) { l.OnRandomJoinFailed(code, message); });
          else
            Notify([&](ClientListener& l) { l.OnJoinRoomFailed(code, message); });
          break;
        }
        case Msg::SetRoomProps:
        case Msg::SetPlayerProps:
          Notify([&](ClientListener& l) { l.OnPropertiesRejected(code, message); });
          break;
        default:
          break;
      }
      return true;
    }
    case Msg::JoinedRoom:
      return OnJoinedRoom(r);
    case Msg::PlayerEntered: {
      auto p = std::make_unique<Player>();
      p->actorNumber = r.I32();
      p->userId = std::string(r.Str16(64));
      p->nickname = std::string(r.Str16(64));
      if (!r.Ok() || !ValueCodec::ReadTable(r, p->properties, &types_, lim) || !r.AtEnd()) return false;
      if (!room_) return true;
      auto& players = room_->players;
      players.erase(std::remove_if(players.begin(), players.end(),
                                   [&](const auto& q) { return q->actorNumber == p->actorNumber; }),
                    players.end());
      auto pos = std::lower_bound(players.begin(), players.end(), p->actorNumber,
                                  [](const auto& q, int n) { return q->actorNumber < n; });
      Player& ref = **players.insert(pos, std::move(p));
      Notify([&](ClientListener& l) { l.OnPlayerEntered(ref); });
      return true;
    }
    case Msg::PlayerLeft: {
      const std::int32_t actor = r.I32();
      const std::uint8_t inactive = r.U8();
      if (!r.Ok() || !r.AtEnd()) return false;
      if (!room_) return true;
      auto& players = room_->players;
      auto it = std::find_if(players.begin(), players.end(),
                             [&](const auto& q) { return q->actorNumber == actor; });
      if (it == players.end()) return true;
      std::unique_ptr<Player> gone = std::move(*it);
      players.erase(it);
      OwnerOfLeavingPlayer(actor, inactive != 0);
      Notify([&](ClientListener& l) { l.OnPlayerLeft(*gone); });
      return true;
    }
    case Msg::MasterChanged: {
      const std::int32_t actor = r.I32();
      if (!r.Ok() || !r.AtEnd()) return false;
      if (!room_) return true;
      room_->masterActor = actor;
      if (const Player* p = room_->FindPlayer(actor)) {
        const Player& ref = *p;
        Notify([&](ClientListener& l) { l.OnMasterClientSwitched(ref); });
      }
      return true;
    }
    case Msg::RoomPropsChanged: {
      r.I32();
      PropertyTable changed;
      if (!r.Ok() || !ValueCodec::ReadTable(r, changed, &types_, lim) || !r.AtEnd()) return false;
      if (!room_) return true;
      room_->properties.Merge(changed);
      Notify([&](ClientListener& l) { l.OnRoomPropertiesChanged(changed); });
      return true;
    }
    case Msg::PlayerPropsChanged: {
      r.I32();
      const std::int32_t target = r.I32();
      PropertyTable changed;
      if (!r.Ok() || !ValueCodec::ReadTable(r, changed, &types_, lim) || !r.AtEnd()) return false;
      if (!room_) return true;
      Player* p = room_->FindPlayer(target);
      if (!p) return true;
      p->properties.Merge(changed);
      const Player& ref = *p;
      Notify([&](ClientListener& l) { l.OnPlayerPropertiesChanged(ref, changed); });
      return true;
    }
    case Msg::RoomFlagsChanged: {
      const std::uint8_t open = r.U8();
      const std::uint8_t visible = r.U8();
      if (!r.Ok() || !r.AtEnd()) return false;
      if (room_) {
        room_->isOpen = open != 0;
        room_->isVisible = visible != 0;
      }
      return true;
    }
    case Msg::RpcCall: {
      MessageInfo info;
      info.sender = r.I32();
      const std::int32_t viewId = r.I32();
      const std::string_view method = r.Str16(kMaxMethodName);
      info.sentServerTime = r.F64();
      Value::Array args;
      if (!r.Ok() || !ValueCodec::ReadArray(r, args, &types_, lim) || !r.AtEnd()) return false;
      if (!room_) return true;
      NetworkView* view = FindView(viewId);
      if (!view) {
        stats_.unknownViews++;
        logging::Warn(kTag, "remote call {} for view {} that is not here: dropped", method, viewId);
        return true;
      }
      info.view = view;
      if (!view->Invoke(method, args, info))
        logging::Warn(kTag, "view {} has no remote call {}: dropped", viewId, method);
      return true;
    }
    case Msg::Event: {
      const std::uint8_t code = r.U8();
      const std::int32_t sender = r.I32();
      Value content;
      if (!r.Ok() || !ValueCodec::Read(r, content, &types_, lim) || !r.AtEnd()) return false;
      if (!room_) return true;
      const auto handlers = eventHandlers_;
      for (const auto& [id, fn] : handlers) fn(code, content, sender);
      return true;
    }
    case Msg::SerializeData:
      return OnSerializeData(r);
    case Msg::OwnerChanged: {
      const std::int32_t viewId = r.I32();
      const std::int32_t owner = r.I32();
      const std::int32_t previous = r.I32();
      if (!r.Ok() || !r.AtEnd()) return false;
      NetworkView* view = FindView(viewId);
      if (!view || view->owner_ == owner) return true;
      view->owner_ = owner;
      Notify([&](ClientListener& l) { l.OnOwnershipTransferred(*view, previous); });
      return true;
    }
    case Msg::OwnershipRequested: {
      const std::int32_t viewId = r.I32();
      const std::int32_t requester = r.I32();
      if (!r.Ok() || !r.AtEnd()) return false;
      NetworkView* view = FindView(viewId);
      if (!view || !view->IsMine() || !room_) return true;
      const Player* p = room_->FindPlayer(requester);
      if (!p) return true;
      switch (view->ownership_) {
        case OwnershipOption::Fixed:
          break;
        case OwnershipOption::Takeover:
          view->TransferOwnership(requester);
          break;
        case OwnershipOption::Request: {
          const Player& ref = *p;
          Notify([&](ClientListener& l) { l.OnOwnershipRequest(*view, ref); });
          break;
        }
      }
      return true;
    }
    case Msg::LeftRoom: {
      if (!r.AtEnd()) return false;
      if (!room_) return true;
      ClearRoom();
      Notify([](ClientListener& l) { l.OnLeftRoom(); });
      // Back on the master server, where lobbies and rooms can be used again.
      if (state_ == ConnectionState::ConnectedAndReady)
        Notify([](ClientListener& l) { l.OnConnectedToMaster(); });
      return true;
    }
    default:
      return false;
  }
}

bool RoomClient::OnJoinedRoom(ByteReader& r) {
  const DecodeLimits& lim = def_.decodeLimits;
  auto room = std::make_unique<Room>();
  const bool created = r.U8() != 0;
  room->name = std::string(r.Str16(64));
  const std::int32_t local = r.I32();
  room->masterActor = r.I32();
  room->maxPlayers = r.U8();
  room->isOpen = r.U8() != 0;
  room->isVisible = r.U8() != 0;
  if (!r.Ok() || !ValueCodec::ReadTable(r, room->properties, &types_, lim)) return false;
  const std::uint16_t keys = r.U16();
  if (!r.Ok() || keys > r.Remaining()) return false;
  for (std::uint16_t i = 0; i < keys; ++i) room->lobbyKeys.emplace_back(r.Str16(64));
  const std::uint16_t n = r.U16();
  if (!r.Ok() || n > r.Remaining()) return false;
  for (std::uint16_t i = 0; i < n; ++i) {
    auto p = std::make_unique<Player>();
    p->actorNumber = r.I32();
    p->userId = std::string(r.Str16(64));
    p->nickname = std::string(r.Str16(64));
    if (!r.Ok() || !ValueCodec::ReadTable(r, p->properties, &types_, lim)) return false;
    p->isLocal = p->actorNumber == local;
    room->players.push_back(std::move(p));
  }
  const std::string token(r.Str16(64));
  if (!r.Ok() || !r.AtEnd()) return false;
  rejoinToken_ = token;
  std::sort(room->players.begin(), room->players.end(),
            [](const auto& a, const auto& b) { return a->actorNumber < b->actorNumber; });
  pending_ = Pending::None;
  inLobby_ = false;
  room_ = std::move(room);
  localActor_ = local;
  lastRoomName_ = room_->name;
  groups_.reset();
  groups_.set(0);
  allocatedIds_.clear();
  if (const Player* me = room_->FindPlayer(local)) localProps_ = me->properties;
  logging::Info(kTag, "{} room {} as actor {}", created ? "created" : "joined", room_->name, local);
  if (created) Notify([](ClientListener& l) { l.OnCreatedRoom(); });
  Notify([](ClientListener& l) { l.OnJoinedRoom(); });
  return true;
}

bool RoomClient::OnSerializeData(ByteReader& r) {
  MessageInfo info;
  info.sender = r.I32();
  info.sentServerTime = r.F64();
  const std::uint16_t n = r.U16();
  if (!r.Ok() || n > r.Remaining() / 7) return false;
  for (std::uint16_t i = 0; i < n; ++i) {
    const std::int32_t viewId = r.I32();
    r.U8();
    const std::uint16_t len = r.U16();
    const std::uint8_t* body = r.Take(len);
    if (!r.Ok()) return false;
    NetworkView* view = room_ ? FindView(viewId) : nullptr;
    if (!view) {
      stats_.unknownViews++;
      continue;
    }
    // An update that was under way while this client took the view over.
    if (view->IsMine()) continue;
    ByteReader sub(body, len);
    Value::Array values = std::move(readStream_.MutableValues());
    if (!ValueCodec::ReadArray(sub, values, &types_, def_.decodeLimits) || !sub.AtEnd()) return false;
    readStream_.SetReadValues(std::move(values));
    info.view = view;
    // The observed components share one stream and read in the order they
    // wrote. Index loop: a component may remove itself while it reads.
    for (std::size_t k = 0; k < view->observed_.size(); ++k)
      view->observed_[k]->OnSerializeView(readStream_, info);
  }
  return r.AtEnd();
}

void RoomClient::ClearRoom() {
  room_.reset();
  localActor_ = 0;
  pending_ = Pending::None;
  groups_.reset();
  groups_.set(0);
}

void RoomClient::LeaveRoomLocally() {
  ClearRoom();
  Defer([this] { Notify([](ClientListener& l) { l.OnLeftRoom(); }); });
}

// ---------------------------------------------------------------- lobby

bool RoomClient::ReadyForOp(const char* what) const {
  if (state_ != ConnectionState::ConnectedAndReady) {
    logging::Warn(kTag, "{} needs a connection to the master server (client is {})", what,
                  ConnectionStateName(state_));
    return false;
  }
  return true;
}

bool RoomClient::JoinLobby(const LobbyRef& lobby) {
  if (offline_ || !ReadyForOp("JoinLobby") || room_) return false;
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::JoinLobby);
  w.Str16(lobby.name.substr(0, 64));
  w.U8(static_cast<std::uint8_t>(lobby.type));
  return End(Channel::Reliable, at);
}

bool RoomClient::LeaveLobby() {
  if (offline_ || !inLobby_ || !ReadyForOp("LeaveLobby")) return false;
  std::size_t at;
  Begin(Channel::Reliable, at, Msg::LeaveLobby);
  return End(Channel::Reliable, at);
}

// ---------------------------------------------------------------- rooms

bool RoomClient::CreateRoom(std::string_view name, const RoomOptions& options, const LobbyRef& lobby) {
  if (!ReadyForOp("CreateRoom")) return false;
  if (room_ || pending_ != Pending::None) {
    logging::Warn(kTag, "CreateRoom ignored: already in or entering a room");
    return false;
  }
  if (name.size() > 64 || options.lobbyProperties.size() > 32) {
    logging::Error(kTag, "CreateRoom: name or lobby listing too long");
    return false;
  }
  if (offline_) {
    auto room = std::make_unique<Room>();
    room->name = name.empty() ? "offline room" : std::string(name);
    room->maxPlayers = options.maxPlayers;
    room->isOpen = options.isOpen;
    room->isVisible = options.isVisible;
    room->masterActor = 1;
    room->properties = options.customProperties;
    room->lobbyKeys = options.lobbyProperties;
    auto me = std::make_unique<Player>();
    me->actorNumber = 1;
    me->userId = def_.userId;
    me->nickname = def_.nickname;
    me->properties = localProps_;
    me->isLocal = true;
    room->players.push_back(std::move(me));
    room_ = std::move(room);
    localActor_ = 1;
    lastRoomName_ = room_->name;
    Defer([this] {
      Notify([](ClientListener& l) { l.OnCreatedRoom(); });
      Notify([](ClientListener& l) { l.OnJoinedRoom(); });
    });
    return true;
  }
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::CreateRoom);
  w.Str16(name);
  w.Str16(lobby.name.substr(0, 64));
  w.U8(static_cast<std::uint8_t>(lobby.type));
  w.U8(static_cast<std::uint8_t>(std::clamp(options.maxPlayers, 0, 255)));
  w.U8((options.isOpen ? 1 : 0) | (options.isVisible ? 2 : 0));
  w.I32(options.playerTtl < 0 ? -1 : static_cast<std::int32_t>(options.playerTtl * 1000.0));
  bool ok = ValueCodec::WriteTable(w, options.customProperties, &types_);
  w.U16(static_cast<std::uint16_t>(options.lobbyProperties.size()));
  for (const auto& k : options.lobbyProperties) w.Str16(k.substr(0, 64));
  ok = ok && ValueCodec::WriteTable(w, localProps_, &types_);
  if (!ok || !End(Channel::Reliable, at)) {
    logging::Error(kTag, "CreateRoom: the properties could not be encoded");
    if (ok) return false;
    outReliable_.resize(at - 1);
    return false;
  }
  pending_ = Pending::Create;
  return true;
}

bool RoomClient::JoinRoom(std::string_view name) {
  if (!ReadyForOp("JoinRoom")) return false;
  if (offline_) {
    Defer([this] {
      Notify([](ClientListener& l) { l.OnJoinRoomFailed(ErrorCode::kRoomNotFound, "offline"); });
    });
    return false;
  }
  if (room_ || pending_ != Pending::None || name.empty() || name.size() > 64) {
    logging::Warn(kTag, "JoinRoom ignored: already in or entering a room, or a bad name");
    return false;
  }
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::JoinRoom);
  w.Str16(name);
  if (!ValueCodec::WriteTable(w, localProps_, &types_)) {
    outReliable_.resize(at - 1);
    return false;
  }
  w.Str16(name == lastRoomName_ ? rejoinToken_ : std::string());
  if (!End(Channel::Reliable, at)) return false;
  pending_ = Pending::Join;
  return true;
}

bool RoomClient::RejoinRoom(std::string_view name) { return JoinRoom(name); }

bool RoomClient::JoinRandomRoom(const JoinRandomDef& def) {
  if (!ReadyForOp("JoinRandomRoom")) return false;
  if (offline_) {
    Defer([this] {
      Notify([](ClientListener& l) { l.OnRandomJoinFailed(ErrorCode::kNoMatchFound, "offline"); });
    });
    return false;
  }
  if (room_ || pending_ != Pending::None) {
    logging::Warn(kTag, "JoinRandomRoom ignored: already in or entering a room");
    return false;
  }
  if (def.sqlFilter.size() > 512) {
    logging::Error(kTag, "JoinRandomRoom: the filter is too long");
    return false;
  }
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::JoinRandom);
  w.Str16(def.lobby.name.substr(0, 64));
  w.U8(static_cast<std::uint8_t>(def.lobby.type));
  w.Str16(def.sqlFilter);
  w.U8(static_cast<std::uint8_t>(std::clamp(def.expectedMaxPlayers, 0, 255)));
  w.U8(static_cast<std::uint8_t>(def.matchmaking));
  if (!ValueCodec::WriteTable(w, localProps_, &types_)) {
    outReliable_.resize(at - 1);
    return false;
  }
  if (!End(Channel::Reliable, at)) return false;
  pending_ = Pending::JoinRandom;
  return true;
}

bool RoomClient::LeaveRoom(bool willComeBack) {
  if (!room_) return false;
  if (offline_) {
    LeaveRoomLocally();
    return true;
  }
  std::size_t at;
  Begin(Channel::Reliable, at, Msg::LeaveRoom).U8(willComeBack ? 1 : 0);
  return End(Channel::Reliable, at);
}

const Player* RoomClient::LocalPlayer() const {
  if (room_)
    if (const Player* p = room_->FindPlayer(localActor_)) return p;
  outsidePlayer_.properties = localProps_;
  outsidePlayer_.userId = userId_;
  return &outsidePlayer_;
}

const Player* RoomClient::MasterClient() const {
  return room_ ? room_->FindPlayer(room_->masterActor) : nullptr;
}

const Player* RoomClient::FindPlayer(int actor) const { return room_ ? room_->FindPlayer(actor) : nullptr; }

void RoomClient::ApplyLocalProps(int actor, const PropertyTable& props) {
  Player* p = room_ ? room_->FindPlayer(actor) : nullptr;
  if (!p) return;
  p->properties.Merge(props);
  if (actor == localActor_) localProps_ = p->properties;
  const Player& ref = *p;
  Notify([&](ClientListener& l) { l.OnPlayerPropertiesChanged(ref, props); });
}

bool RoomClient::SetRoomProperties(const PropertyTable& props, const PropertyTable* expected) {
  if (!room_) {
    logging::Warn(kTag, "SetRoomProperties outside a room ignored");
    return false;
  }
  if (offline_) {
    if (expected && !HoldsAll(room_->properties, *expected)) return false;
    room_->properties.Merge(props);
    Notify([&](ClientListener& l) { l.OnRoomPropertiesChanged(props); });
    return true;
  }
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::SetRoomProps);
  return EndPropsUpdate(w, at, props, expected, "SetRoomProperties");
}

bool RoomClient::EndPropsUpdate(ByteWriter& w, std::size_t at, const PropertyTable& props,
                                const PropertyTable* expected, const char* operation) {
  bool ok = ValueCodec::WriteTable(w, props, &types_);
  w.U8(expected ? 1 : 0);
  if (expected) ok = ok && ValueCodec::WriteTable(w, *expected, &types_);
  if (!ok) {
    outReliable_.resize(at - 1);
    logging::Error(kTag, "{}: a value could not be encoded", operation);
    return false;
  }
  return End(Channel::Reliable, at);
}

bool RoomClient::SetPlayerProperties(int actor, const PropertyTable& props, const PropertyTable* expected) {
  if (!room_) {
    if (actor == localActor_ || actor == 0) {
      localProps_.Merge(props);
      return true;
    }
    return false;
  }
  if (offline_) {
    if (expected) {
      const Player* p = room_->FindPlayer(actor);
      if (!p || !HoldsAll(p->properties, *expected)) return false;
    }
    ApplyLocalProps(actor, props);
    return true;
  }
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::SetPlayerProps);
  w.I32(actor);
  return EndPropsUpdate(w, at, props, expected, "SetPlayerProperties");
}

void RoomClient::ClearLocalPlayerProperties() {
  if (room_) {
    if (const Player* me = room_->FindPlayer(localActor_)) {
      PropertyTable nulls;
      for (const auto& e : me->properties) nulls.Set(e.key, Value());
      if (!nulls.Empty()) SetPlayerProperties(localActor_, nulls);
    }
  }
  localProps_.Clear();
}

bool RoomClient::SetRoomOpen(bool open) {
  if (!room_) return false;
  if (offline_) {
    room_->isOpen = open;
    return true;
  }
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::SetRoomFlags);
  w.U8(1);
  w.U8(open ? 1 : 0);
  w.U8(0);
  return End(Channel::Reliable, at);
}

bool RoomClient::SetRoomVisible(bool visible) {
  if (!room_) return false;
  if (offline_) {
    room_->isVisible = visible;
    return true;
  }
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::SetRoomFlags);
  w.U8(2);
  w.U8(0);
  w.U8(visible ? 1 : 0);
  return End(Channel::Reliable, at);
}

// ---------------------------------------------------------------- messages

bool RoomClient::Rpc(NetworkView& view, std::string_view method, RpcTarget target, const Value::Array& args,
                     const RpcOptions& options) {
  if (!room_) {
    logging::Warn(kTag, "remote call {} outside a room ignored", method);
    return false;
  }
  if (view.ViewId() <= 0 || method.empty() || method.size() > kMaxMethodName) {
    logging::Error(kTag, "remote call {} on view {}: bad view or method name", method, view.ViewId());
    return false;
  }
  MessageInfo info;
  info.sender = localActor_;
  info.sentServerTime = ServerTime();
  info.view = &view;
  const bool local = target == RpcTarget::All || (offline_ && target == RpcTarget::AllViaServer) ||
                     (offline_ && target == RpcTarget::MasterClient) ||
                     (offline_ && target == RpcTarget::Player && options.targetActor == localActor_);
  if (offline_) {
    if (local && !view.Invoke(method, args, info)) logging::Warn(kTag, "view has no remote call {}", method);
    return true;
  }
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::Rpc);
  w.I32(view.ViewId());
  w.Str16(method);
  w.U8(static_cast<std::uint8_t>(target));
  w.I32(options.targetActor);
  w.U8(options.ignoreGroups ? protocol::kRpcIgnoreGroups : 0);
  w.U8(view.Group());
  if (!ValueCodec::WriteArray(w, args, &types_)) {
    outReliable_.resize(at - 1);
    logging::Error(kTag, "remote call {}: an argument could not be encoded", method);
    return false;
  }
  if (!End(Channel::Reliable, at)) return false;
  if (local && !view.Invoke(method, args, info)) logging::Warn(kTag, "view has no remote call {}", method);
  return true;
}

bool RoomClient::RaiseEvent(std::uint8_t code, const Value& content, const RaiseOptions& options,
                            bool reliable) {
  if (!room_) {
    logging::Warn(kTag, "event {} outside a room ignored", code);
    return false;
  }
  if (offline_) {
    const bool self = options.receivers == Receivers::All || options.receivers == Receivers::MasterClient ||
                      (options.receivers == Receivers::Actors &&
                       std::find(options.targetActors.begin(), options.targetActors.end(), localActor_) !=
                           options.targetActors.end());
    if (self) {
      const auto handlers = eventHandlers_;
      for (const auto& [id, fn] : handlers) fn(code, content, localActor_);
    }
    return true;
  }
  if (options.targetActors.size() > 64) return false;
  const Channel ch = reliable ? Channel::Reliable : Channel::Unreliable;
  std::size_t at;
  ByteWriter w = Begin(ch, at, Msg::RaiseEvent);
  w.U8(code);
  w.U8(static_cast<std::uint8_t>(options.receivers));
  w.U8(options.interestGroup);
  w.U16(static_cast<std::uint16_t>(options.targetActors.size()));
  for (int a : options.targetActors) w.I32(a);
  if (!ValueCodec::Write(w, content, &types_)) {
    (ch == Channel::Reliable ? outReliable_ : outUnreliable_).resize(at - 1);
    if (ch == Channel::Unreliable) unreliableStarts_.pop_back();
    logging::Error(kTag, "event {}: the content could not be encoded", code);
    return false;
  }
  return End(ch, at);
}

void RoomClient::SetInterestGroups(const std::vector<std::uint8_t>& remove,
                                   const std::vector<std::uint8_t>& add) {
  for (std::uint8_t g : remove) groups_.reset(g);
  for (std::uint8_t g : add) groups_.set(g);
  groups_.set(0);
  if (!room_ || offline_) return;
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::ChangeGroups);
  w.U8(0);
  w.U16(static_cast<std::uint16_t>(std::min<std::size_t>(remove.size(), 256)));
  for (std::size_t i = 0; i < remove.size() && i < 256; ++i) w.U8(remove[i]);
  w.U16(static_cast<std::uint16_t>(std::min<std::size_t>(add.size(), 256)));
  for (std::size_t i = 0; i < add.size() && i < 256; ++i) w.U8(add[i]);
  End(Channel::Reliable, at);
}

// ---------------------------------------------------------------- views

void RoomClient::RegisterView(NetworkView& view) {
  if (view.client_ && view.client_ != this) view.client_->UnregisterView(view);
  if (view.client_ != this) {
    view.client_ = this;
    attached_.push_back(&view);
  }
  MoveView(view, 0, view.viewId_);
}

void RoomClient::UnregisterView(NetworkView& view) {
  if (view.client_ != this) return;
  auto it = views_.find(view.viewId_);
  if (it != views_.end() && it->second == &view) views_.erase(it);
  attached_.erase(std::remove(attached_.begin(), attached_.end(), &view), attached_.end());
  view.client_ = nullptr;
}

void RoomClient::MoveView(NetworkView& view, int oldId, int newId) {
  if (oldId != 0) {
    auto it = views_.find(oldId);
    if (it != views_.end() && it->second == &view) views_.erase(it);
  }
  if (newId == 0) return;
  auto [it, inserted] = views_.emplace(newId, &view);
  if (!inserted && it->second != &view)
    logging::Warn(kTag, "view id {} is already taken here: the second view is not registered", newId);
}

NetworkView* RoomClient::FindView(int viewId) const {
  auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second;
}

int RoomClient::AllocateViewId() {
  if (!room_ || localActor_ <= 0) {
    logging::Error(kTag, "view ids are handed out only inside a room");
    return 0;
  }
  for (int n = 1; n < protocol::kViewIdsPerActor; ++n) {
    const int id = localActor_ * protocol::kViewIdsPerActor + n;
    if (views_.count(id) || std::find(allocatedIds_.begin(), allocatedIds_.end(), id) != allocatedIds_.end())
      continue;
    allocatedIds_.push_back(id);
    return id;
  }
  logging::Error(kTag, "no free view id left for actor {}", localActor_);
  return 0;
}

void RoomClient::ReleaseViewId(int viewId) {
  allocatedIds_.erase(std::remove(allocatedIds_.begin(), allocatedIds_.end(), viewId), allocatedIds_.end());
}

void RoomClient::SendViewOwner(int viewId, int owner) {
  if (!room_ || offline_ || viewId <= 0) return;
  std::size_t at;
  ByteWriter w = Begin(Channel::Reliable, at, Msg::SetViewOwner);
  w.I32(viewId);
  w.I32(owner);
  End(Channel::Reliable, at);
}

void RoomClient::SendRequestOwnership(int viewId) {
  if (!room_ || offline_ || viewId <= 0) return;
  std::size_t at;
  Begin(Channel::Reliable, at, Msg::RequestOwnership).I32(viewId);
  End(Channel::Reliable, at);
}

void RoomClient::OwnerOfLeavingPlayer(int actor, bool inactive) {
  for (auto& [id, view] : views_) {
    if (view->owner_ != actor) continue;
    // The server hands a leaving player's views back to the room, except
    // the ones the player made while it may still come back.
    if (inactive && view->CreatorActor() == actor) continue;
    view->owner_ = 0;
  }
}

void RoomClient::SerializeViews() {
  if (offline_) return;
  std::size_t atU = 0, atR = 0, countU = 0, countR = 0;
  std::uint16_t nU = 0, nR = 0;
  bool openU = false, openR = false;
  const double now = ServerTime();
  for (auto& [id, view] : views_) {
    if (view->sync_ == ViewSynchronization::Off || view->observed_.empty() || !view->IsMine()) continue;
    writeStream_.Reset();
    writeStream_.SetWriting(true);
    MessageInfo info;
    info.sender = localActor_;
    info.sentServerTime = now;
    info.view = view;
    for (Serializable* s : view->observed_) s->OnSerializeView(writeStream_, info);
    if (writeStream_.Count() == 0) continue;
    entryScratch_.clear();
    ByteWriter ew(entryScratch_);
    if (!ValueCodec::WriteArray(ew, writeStream_.Values(), &types_) || entryScratch_.size() > 0xFFFF) {
      logging::Error(kTag, "view {}: its serialisation could not be encoded", id);
      continue;
    }
    if (view->sync_ == ViewSynchronization::UnreliableOnChange) {
      if (view->lastSent_ == entryScratch_) continue;
      view->lastSent_ = entryScratch_;
    }
    const bool reliable = view->sync_ == ViewSynchronization::Reliable;
    const Channel ch = reliable ? Channel::Reliable : Channel::Unreliable;
    bool& open = reliable ? openR : openU;
    std::size_t& at = reliable ? atR : atU;
    std::size_t& countAt = reliable ? countR : countU;
    std::uint16_t& n = reliable ? nR : nU;
    std::vector<std::uint8_t>& buf = reliable ? outReliable_ : outUnreliable_;
    if (open && buf.size() - at + entryScratch_.size() + 7 > 0xF000) {
      ByteWriter(buf).Patch16(countAt, n);
      End(ch, at);
      open = false;
    }
    if (!open) {
      ByteWriter w = Begin(ch, at, Msg::Serialize);
      w.F64(now);
      countAt = w.Placeholder16();
      n = 0;
      open = true;
    }
    ByteWriter w(buf);
    w.I32(id);
    w.U8(view->group_);
    w.U16(static_cast<std::uint16_t>(entryScratch_.size()));
    w.Raw(entryScratch_.data(), entryScratch_.size());
    ++n;
  }
  if (openU) {
    ByteWriter(outUnreliable_).Patch16(countU, nU);
    End(Channel::Unreliable, atU);
  }
  if (openR) {
    ByteWriter(outReliable_).Patch16(countR, nR);
    End(Channel::Reliable, atR);
  }
}

// ---------------------------------------------------------------- sending

ByteWriter RoomClient::Begin(Channel channel, std::size_t& at, Msg kind) {
  std::vector<std::uint8_t>& buf = channel == Channel::Reliable ? outReliable_ : outUnreliable_;
  if (channel == Channel::Unreliable) unreliableStarts_.push_back(buf.size());
  protocol::PacketBuilder b(buf);
  at = b.Begin(kind);
  return ByteWriter(buf);
}

bool RoomClient::End(Channel channel, std::size_t at) {
  std::vector<std::uint8_t>& buf = channel == Channel::Reliable ? outReliable_ : outUnreliable_;
  protocol::PacketBuilder b(buf);
  if (!b.End(at)) {
    logging::Error(kTag, "a message longer than 65535 bytes was dropped");
    if (channel == Channel::Unreliable) unreliableStarts_.pop_back();
    return false;
  }
  if (channel == Channel::Unreliable) {
    // Over the limit the oldest unreliable messages give way: they are the
    // most out of date.
    while (static_cast<int>(unreliableStarts_.size()) > unreliableLimit_) {
      const std::size_t first = unreliableStarts_[0];
      const std::size_t next = unreliableStarts_.size() > 1 ? unreliableStarts_[1] : buf.size();
      buf.erase(buf.begin() + static_cast<std::ptrdiff_t>(first),
                buf.begin() + static_cast<std::ptrdiff_t>(next));
      unreliableStarts_.pop_front();
      for (std::size_t& s : unreliableStarts_) s -= next - first;
      stats_.unreliableDropped++;
    }
  }
  return true;
}

void RoomClient::Flush() {
  if (!transport_) {
    outReliable_.clear();
    outUnreliable_.clear();
    unreliableStarts_.clear();
    return;
  }
  if (!outReliable_.empty()) {
    transport_->Send(Channel::Reliable, outReliable_.data(), outReliable_.size());
    stats_.packetsOut++;
    stats_.bytesOut += outReliable_.size();
    outReliable_.clear();
  }
  if (!outUnreliable_.empty()) {
    // Cut at message boundaries into datagram-sized packets.
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= unreliableStarts_.size(); ++i) {
      const std::size_t end = i < unreliableStarts_.size() ? unreliableStarts_[i] : outUnreliable_.size();
      const std::size_t next =
          i + 1 < unreliableStarts_.size() ? unreliableStarts_[i + 1] : outUnreliable_.size();
      if (i == unreliableStarts_.size() || (end > begin && next - begin > protocol::kMaxUnreliablePacket)) {
        if (end > begin) {
          transport_->Send(Channel::Unreliable, outUnreliable_.data() + begin, end - begin);
          stats_.packetsOut++;
          stats_.bytesOut += end - begin;
        }
        begin = end;
      }
    }
    outUnreliable_.clear();
  }
  unreliableStarts_.clear();
  transport_->Flush();
}

}  // namespace rooms
