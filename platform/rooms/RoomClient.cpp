// The client's loop: construction, listeners, the service turn, receiving
// and dispatching packets, and the batches everything goes out in.
#include "rooms/RoomClient.hpp"

#include <algorithm>
#include <chrono>

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "rooms/NetworkView.hpp"
#include "rooms/RoomClientInternal.hpp"

namespace rooms {

using clientdetail::kTag;
using protocol::Msg;
namespace {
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
}  // namespace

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
    Send(Channel::Reliable, msg::Bye{});
    Flush();
    transport_->Disconnect();
  }
  for (NetworkView* v : attached_) v->client_ = nullptr;
}

namespace {
// Where game code finds the client its world runs.
struct AttachedRoomClient {
  RoomClient* client = nullptr;
};
}  // namespace

void RoomClient::AttachToWorld(engine::World& world) {
  DetachFromWorld();
  world_ = &world;
  hookId_ = world.AddPhaseHook(engine::Phase::DeliverMessages, [this] { Service(); });
  world.Service<AttachedRoomClient>().client = this;
}

void RoomClient::DetachFromWorld() {
  if (world_) {
    world_->RemovePhaseHook(hookId_);
    AttachedRoomClient& attached = world_->Service<AttachedRoomClient>();
    if (attached.client == this) attached.client = nullptr;
  }
  world_ = nullptr;
}

RoomClient* RoomClient::Find(engine::World& world) {
  const AttachedRoomClient* attached = world.FindService<AttachedRoomClient>();
  return attached ? attached->client : nullptr;
}

RoomClient* RoomClient::Find() {
  engine::World* world = engine::World::Current();
  return world ? Find(*world) : nullptr;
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
    DispatchOrDrop(kind, r);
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
    // Unreliable and on its own, so that a ping never waits behind a lost
    // reliable packet (under loss the connection still hears from the server
    // and the time measures the link, not its resends) nor counts against
    // the game's unreliable limit.
    encodeScratch_.clear();
    if (msg::Write(encodeScratch_, msg::Ping{now}, codec_))
      SendPacket(Channel::Unreliable, encodeScratch_.data(), encodeScratch_.size());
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
  // The event's buffer is kept from call to call, so that a transport that
  // hands its packets over by swapping buffers allocates none.
  TransportEvent e;
  e.data.swap(eventBuffer_);
  struct KeepBuffer {
    TransportEvent& e;
    std::vector<std::uint8_t>& kept;
    ~KeepBuffer() { kept.swap(e.data); }
  } keep{e, eventBuffer_};
  while (transport_ && transport_->Poll(e)) {
    switch (e.type) {
      case TransportEvent::Type::Connected: {
        state_ = ConnectionState::Connected;
        everConnected_ = true;
        lastHeard_ = now;
        Send(Channel::Reliable,
             msg::Hello{protocol::kVersion, version_, def_.userId, def_.nickname, resumeKey_});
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

void RoomClient::OnPacket(const std::vector<std::uint8_t>& data) {
  protocol::PacketParser parser(data.data(), data.size());
  Msg kind;
  ByteReader body;
  while (parser.Next(kind, body)) {
    if (IsRoomMessage(kind) && (!queueRunning_ || !held_.empty())) {
      held_.emplace_back(kind, std::vector<std::uint8_t>(body.Cursor(), body.Cursor() + body.Remaining()));
      continue;
    }
    // Each message is framed on its own, so one that cannot be read costs
    // only itself; the ones after it are delivered.
    DispatchOrDrop(kind, body);
    if (!transport_) return;  // a handler disconnected
  }
  if (parser.Broken()) {
    stats_.malformed++;
    logging::Warn(kTag, "packet from the server with broken framing: its rest dropped");
  }
}

void RoomClient::DispatchOrDrop(Msg kind, ByteReader& r) {
  if (Dispatch(kind, r)) return;
  stats_.malformed++;
  // One line per kind: a member relaying something unreadable over and
  // over must not flood the log.
  const auto k = static_cast<std::uint8_t>(kind);
  if (malformedLogged_.test(k)) return;
  malformedLogged_.set(k);
  logging::Warn(kTag,
                "unreadable message {} from the server dropped (later ones of this kind are only counted)",
                static_cast<int>(kind));
}
// ---------------------------------------------------------------- dispatch

bool RoomClient::Dispatch(Msg kind, ByteReader& r) {
  switch (kind) {
    case Msg::Welcome:
      return OnWelcome(r);
    case Msg::Pong:
      return OnPong(r);
    case Msg::Refused:
      return OnRefused(r);
    case Msg::LobbyJoined:
      return OnLobbyJoined(r);
    case Msg::LobbyLeft:
      return OnLobbyLeft(r);
    case Msg::RoomList:
      return OnRoomList(r);
    case Msg::OpFailed:
      return OnOpFailed(r);
    case Msg::JoinedRoom:
      return OnJoinedRoom(r);
    case Msg::PlayerEntered:
      return OnPlayerEntered(r);
    case Msg::PlayerLeft:
      return OnPlayerLeft(r);
    case Msg::MasterChanged:
      return OnMasterChanged(r);
    case Msg::RoomPropsChanged:
      return OnRoomPropsChanged(r);
    case Msg::PlayerPropsChanged:
      return OnPlayerPropsChanged(r);
    case Msg::RoomFlagsChanged:
      return OnRoomFlagsChanged(r);
    case Msg::NicknameChanged:
      return OnNicknameChanged(r);
    case Msg::RpcCall:
      return OnRpcCall(r);
    case Msg::Event:
      return OnEvent(r);
    case Msg::SerializeData:
      return OnSerializeData(r);
    case Msg::OwnerChanged:
      return OnOwnerChanged(r);
    case Msg::OwnershipRequested:
      return OnOwnershipRequested(r);
    case Msg::LeftRoom:
      return OnLeftRoom(r);
    default:
      return false;
  }
}

// ---------------------------------------------------------------- sending

void RoomClient::KeepUnreliable(std::size_t start) {
  unreliableStarts_.push_back(start);
  // Over the limit the oldest unreliable messages give way: they are the
  // most out of date.
  std::vector<std::uint8_t>& buf = outUnreliable_;
  while (static_cast<int>(unreliableStarts_.size()) > unreliableLimit_) {
    const std::size_t first = unreliableStarts_[0];
    const std::size_t next = unreliableStarts_.size() > 1 ? unreliableStarts_[1] : buf.size();
    buf.erase(buf.begin() + static_cast<std::ptrdiff_t>(first),
              buf.begin() + static_cast<std::ptrdiff_t>(next));
    unreliableStarts_.erase(unreliableStarts_.begin());
    for (std::size_t& s : unreliableStarts_) s -= next - first;
    stats_.unreliableDropped++;
  }
}

void RoomClient::SendPacket(Channel channel, const std::uint8_t* data, std::size_t size) {
  transport_->Send(channel, data, size);
  stats_.packetsOut++;
  stats_.bytesOut += size;
}

void RoomClient::Flush() {
  if (!transport_) {
    outReliable_.clear();
    outUnreliable_.clear();
    unreliableStarts_.clear();
    return;
  }
  if (!outReliable_.empty()) {
    // Cut at message boundaries into packets of at most kMaxPacket (a
    // message longer than that goes alone), as the server's transport takes
    // nothing larger.
    const std::uint8_t* data = outReliable_.data();
    const std::size_t size = outReliable_.size();
    std::size_t begin = 0, end = 0;
    protocol::PacketParser messages(data, size);
    Msg kind;
    ByteReader body;
    while (messages.Next(kind, body)) {
      const std::size_t next = messages.Position();
      if (next - begin > protocol::kMaxPacket && end > begin) {
        SendPacket(Channel::Reliable, data + begin, end - begin);
        begin = end;
      }
      end = next;
    }
    SendPacket(Channel::Reliable, data + begin, size - begin);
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
        if (end > begin) SendPacket(Channel::Unreliable, outUnreliable_.data() + begin, end - begin);
        begin = end;
      }
    }
    outUnreliable_.clear();
  }
  unreliableStarts_.clear();
  transport_->Flush();
}

}  // namespace rooms
