// Rooms: creating, joining and leaving them, who is in them, the master
// client and the room's flags.
#include <algorithm>

#include "log/Log.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/Printable.hpp"
#include "rooms/RoomClientInternal.hpp"

namespace rooms {

using clientdetail::kTag;
using protocol::Msg;

// Passes in offline mode as well, since SetOfflineMode sets the state to ConnectedAndReady.
// Callers that differ offline must test offline_ themselves.
bool RoomClient::ReadyForOp(const char* what) const {
  if (state_ != ConnectionState::ConnectedAndReady) {
    logging::Warn(kTag, "{} needs a connection to the master server (client is {})", what,
                  ConnectionStateName(state_));
    return false;
  }
  return true;
}

// Online this only sends the request: room_ stays empty until OnJoinedRoom, which answers a create
// and a join alike. Offline the room exists on return and only the callbacks are deferred.
bool RoomClient::CreateRoom(std::string_view name, const RoomOptions& options, const LobbyRef& lobby) {
  if (!ReadyForOp("CreateRoom")) return false;
  // One entry at a time, because a failure is matched to its request through pending_ alone.
  if (room_ || pending_ != Pending::None) {
    logging::Warn(kTag, "CreateRoom ignored: already in or entering a room");
    return false;
  }
  if (name.size() > def_.wire.maxName || options.lobbyProperties.size() > def_.wire.maxLobbyKeys) {
    logging::Error(kTag, "CreateRoom: name or lobby listing too long");
    return false;
  }
  if (offline_) {
    auto room = std::make_unique<Room>();
    room->name = name.empty() ? "offline room" : std::string(name);
    room->maxPlayers = options.maxPlayers;
    room->isOpen = options.isOpen;
    room->isVisible = options.isVisible;
    // The local player is actor 1 in an offline room, so it is also the master client.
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
  msg::CreateRoom m;
  m.name = std::string(name);
  m.lobby = lobby.name.substr(0, def_.wire.maxName);
  m.lobbyType = lobby.type;
  m.maxPlayers = static_cast<std::uint8_t>(std::clamp(options.maxPlayers, 0, 255));
  // Bit 1 is open and bit 2 visible: an open but hidden room sends 1, an open and visible one 3.
  m.flags = static_cast<std::uint8_t>((options.isOpen ? 1 : 0) | (options.isVisible ? 2 : 0));
  // Seconds become whole milliseconds, 2.5 giving 2500. Any negative time is sent as -1, so -0.5
  // is not mistaken for 0.
  m.ttlMs = options.playerTtl < 0 ? -1 : static_cast<std::int32_t>(options.playerTtl * 1000.0);
  m.props = options.customProperties;
  for (const auto& k : options.lobbyProperties) m.lobbyKeys.push_back(k.substr(0, def_.wire.maxKey));
  m.playerProps = localProps_;
  if (!Send(Channel::Reliable, m)) {
    logging::Error(kTag, "CreateRoom: the properties could not be encoded");
    return false;
  }
  // Set after a successful Send only, so that properties that cannot be encoded do not block the
  // next attempt.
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
  if (room_ || pending_ != Pending::None || name.empty() || name.size() > def_.wire.maxName) {
    logging::Warn(kTag, "JoinRoom ignored: already in or entering a room, or a bad name");
    return false;
  }
  msg::JoinRoom m;
  m.name = std::string(name);
  m.playerProps = localProps_;
  // The token came with the last room joined, so it goes along only when that same name is asked
  // for.
  if (name == lastRoomName_) m.rejoinToken = rejoinToken_;
  if (!Send(Channel::Reliable, m)) return false;
  pending_ = Pending::Join;
  return true;
}

// No different from a join: JoinRoom adds the token by itself when the name fits.
bool RoomClient::RejoinRoom(std::string_view name) { return JoinRoom(name); }

// Online the client stays in the room, with room_ still set, until OnLeftRoom reads the server's
// answer.
bool RoomClient::LeaveRoom(bool willComeBack) {
  if (!room_) return false;
  if (offline_) {
    LeaveRoomLocally();
    return true;
  }
  return Send(Channel::Reliable, msg::LeaveRoom{static_cast<std::uint8_t>(willComeBack ? 1 : 0)});
}

const Player* RoomClient::LocalPlayer() const {
  if (room_)
    if (const Player* p = room_->FindPlayer(localActor_)) return p;
  outsidePlayer_.properties = localProps_;
  outsidePlayer_.userId = userId_;
  return &outsidePlayer_;
}

// Null outside a room, and also when the master's number is not among the players.
const Player* RoomClient::MasterClient() const {
  return room_ ? room_->FindPlayer(room_->masterActor) : nullptr;
}

const Player* RoomClient::FindPlayer(int actor) const { return room_ ? room_->FindPlayer(actor) : nullptr; }

bool RoomClient::SetNickname(std::string_view nickname) {
  if (nickname.size() > def_.wire.maxName) {
    logging::Warn(kTag, "a nickname of {} bytes is longer than a name may be; kept \"{}\"", nickname.size(),
                  def_.nickname);
    return false;
  }
  def_.nickname = nickname;
  outsidePlayer_.nickname = def_.nickname;
  if (room_)
    if (Player* me = room_->FindPlayer(localActor_)) me->nickname = def_.nickname;
  // Before the handshake the greeting carries the new name; after it the
  // server hears of the change, in order behind the greeting.
  const bool greeted = state_ == ConnectionState::Connected || state_ == ConnectionState::Initialising ||
                       state_ == ConnectionState::ConnectedAndReady;
  if (offline_ || !greeted) return true;
  return Send(Channel::Reliable, msg::SetNickname{def_.nickname});
}

bool RoomClient::SetRoomOpen(bool open) {
  if (!room_) return false;
  if (offline_) {
    room_->isOpen = open;
    return true;
  }
  // The first value names the flag meant, 1 for open and 2 for visible as in CreateRoom; the other
  // flag is filled with false. room_ changes only when OnRoomFlagsChanged arrives.
  return Send(Channel::Reliable, msg::SetRoomFlags{1, open, false});
}

bool RoomClient::SetRoomVisible(bool visible) {
  if (!room_) return false;
  if (offline_) {
    room_->isVisible = visible;
    return true;
  }
  return Send(Channel::Reliable, msg::SetRoomFlags{2, false, visible});
}

bool RoomClient::OnOpFailed(ByteReader& r) {
  msg::OpFailed m;
  if (!Read(r, m)) return false;
  const Msg op = m.op;
  const std::int16_t code = m.code;
  const std::string& message = m.message;
  logging::Info(kTag, "request {} failed: {} {}", static_cast<int>(op), code, Printable{message});
  switch (op) {
    case Msg::CreateRoom:
    case Msg::JoinRoom:
    case Msg::JoinRandom:
      // The three ways into a room share one path, and FailPendingJoin picks the callback by
      // pending_, not by op.
      FailPendingJoin(code, message);
      break;
    case Msg::SetRoomProps:
    case Msg::SetPlayerProps:
      Notify([&](ClientListener& l) { l.OnPropertiesRejected(code, message); });
      break;
    default:
      break;
  }
  return true;
}

// pending_ is cleared before the callbacks, so a listener can try again from inside one, for
// instance call CreateRoom in OnRandomJoinFailed. With nothing pending the failure goes out as
// OnJoinRoomFailed.
void RoomClient::FailPendingJoin(std::int16_t code, const std::string& message) {
  const Pending was = pending_;
  pending_ = Pending::None;
  if (was == Pending::Create)
    Notify([&](ClientListener& l) { l.OnCreateRoomFailed(code, message); });
  else if (was == Pending::JoinRandom)
    Notify([&](ClientListener& l) { l.OnRandomJoinFailed(code, message); });
  else
    Notify([&](ClientListener& l) { l.OnJoinRoomFailed(code, message); });
}

bool RoomClient::OnJoinedRoom(ByteReader& r) {
  msg::JoinedRoom m;
  if (!Read(r, m)) {
    // The server has put us in the room, but its state (a property of a
    // custom type this client cannot read, say) cannot be taken in. Waiting
    // would wait for ever: leave again and say why.
    if (pending_ != Pending::None) {
      logging::Error(kTag, "the state of the room we entered could not be read: left it again");
      Send(Channel::Reliable, msg::LeaveRoom{0});
      FailPendingJoin(ErrorCode::kInvalidArguments, "the room's state could not be read");
    }
    return false;
  }
  // The room is filled aside and moved into room_ when complete, so nothing sees it half built.
  auto room = std::make_unique<Room>();
  const bool created = m.created != 0;
  room->name = std::move(m.name);
  const std::int32_t local = m.localActor;
  room->masterActor = m.master;
  room->maxPlayers = m.maxPlayers;
  room->isOpen = m.open != 0;
  room->isVisible = m.visible != 0;
  room->properties = std::move(m.props);
  room->lobbyKeys = std::move(m.lobbyKeys);
  for (msg::PlayerEntry& e : m.players) {
    auto p = std::make_unique<Player>();
    p->actorNumber = e.actor;
    p->userId = std::move(e.userId);
    p->nickname = std::move(e.nickname);
    p->properties = std::move(e.props);
    p->isLocal = p->actorNumber == local;
    room->players.push_back(std::move(p));
  }
  rejoinToken_ = std::move(m.rejoinToken);
  // FindPlayer aside, OnPlayerEntered searches this list with lower_bound, which needs it in
  // ascending actor order.
  std::sort(room->players.begin(), room->players.end(),
            [](const auto& a, const auto& b) { return a->actorNumber < b->actorNumber; });
  pending_ = Pending::None;
  inLobby_ = false;
  room_ = std::move(room);
  localActor_ = local;
  lastRoomName_ = room_->name;
  // Groups and allocated ids belong to one room; a new one starts with group 0 alone and no ids.
  groups_.reset();
  groups_.set(0);
  allocatedIds_.clear();
  // The server's copy of our properties replaces the local one, so later joins send what the room
  // really held.
  if (const Player* me = room_->FindPlayer(local)) localProps_ = me->properties;
  logging::Info(kTag, "{} room {} as actor {}", created ? "created" : "joined", Printable{room_->name},
                local);
  // The creator gets both callbacks, OnCreatedRoom first; a player who joins gets only the second.
  if (created) Notify([](ClientListener& l) { l.OnCreatedRoom(); });
  Notify([](ClientListener& l) { l.OnJoinedRoom(); });
  return true;
}

bool RoomClient::OnPlayerEntered(ByteReader& r) {
  msg::PlayerEntered m;
  if (!Read(r, m)) return false;
  auto p = std::make_unique<Player>();
  p->actorNumber = m.player.actor;
  p->userId = std::move(m.player.userId);
  p->nickname = std::move(m.player.nickname);
  p->properties = std::move(m.player.props);
  if (!room_) return true;
  auto& players = room_->players;
  // A number already in the list is replaced, not doubled, so actor numbers stay unique. The old
  // Player is destroyed here, and pointers to it end with it.
  players.erase(std::remove_if(players.begin(), players.end(),
                               [&](const auto& q) { return q->actorNumber == p->actorNumber; }),
                players.end());
  // Inserts in order: with actors 1, 3 and 5 present, 4 goes before 5. The list never needs
  // sorting again.
  auto pos = std::lower_bound(players.begin(), players.end(), p->actorNumber,
                              [](const auto& q, int n) { return q->actorNumber < n; });
  Player& ref = **players.insert(pos, std::move(p));
  Notify([&](ClientListener& l) { l.OnPlayerEntered(ref); });
  return true;
}

bool RoomClient::OnPlayerLeft(ByteReader& r) {
  msg::PlayerLeft m;
  if (!Read(r, m)) return false;
  const std::int32_t actor = m.actor;
  const std::uint8_t inactive = m.inactive;
  if (!room_) return true;
  auto& players = room_->players;
  auto it =
      std::find_if(players.begin(), players.end(), [&](const auto& q) { return q->actorNumber == actor; });
  if (it == players.end()) return true;
  // Taken out of the list but kept alive to the end of the method, because listeners get a
  // reference to it. They no longer find the player in the room.
  std::unique_ptr<Player> gone = std::move(*it);
  players.erase(it);
  // Runs before the listeners hear of it, and is told whether the player is only inactive.
  OwnerOfLeavingPlayer(actor, inactive != 0);
  Notify([&](ClientListener& l) { l.OnPlayerLeft(*gone); });
  return true;
}

bool RoomClient::OnMasterChanged(ByteReader& r) {
  msg::MasterChanged m;
  if (!Read(r, m)) return false;
  const std::int32_t actor = m.actor;
  if (!room_) return true;
  // The number is kept even if no such player is listed. MasterClient then returns null and no
  // listener is called.
  room_->masterActor = actor;
  if (const Player* p = room_->FindPlayer(actor)) {
    const Player& ref = *p;
    Notify([&](ClientListener& l) { l.OnMasterClientSwitched(ref); });
  }
  return true;
}

bool RoomClient::OnRoomFlagsChanged(ByteReader& r) {
  msg::RoomFlagsChanged m;
  if (!Read(r, m)) return false;
  // Listeners are not called for this change; code that cares has to read the room's flags.
  if (room_) {
    room_->isOpen = m.open != 0;
    room_->isVisible = m.visible != 0;
  }
  return true;
}

bool RoomClient::OnNicknameChanged(ByteReader& r) {
  msg::NicknameChanged m;
  if (!Read(r, m)) return false;
  if (room_)
    if (Player* p = room_->FindPlayer(m.actor)) p->nickname = std::move(m.nickname);
  return true;
}

bool RoomClient::OnLeftRoom(ByteReader& r) {
  msg::LeftRoom m;
  if (!Read(r, m)) return false;
  // With no room left, for instance after a lost connection cleared it, the answer is ignored and
  // OnLeftRoom is not raised again.
  if (!room_) return true;
  ClearRoom();
  Notify([](ClientListener& l) { l.OnLeftRoom(); });
  // Back on the master server, where lobbies and rooms can be used again.
  if (state_ == ConnectionState::ConnectedAndReady)
    Notify([](ClientListener& l) { l.OnConnectedToMaster(); });
  return true;
}

// Leaves lastRoomName_, rejoinToken_ and localProps_ alone: JoinRoom needs them to come back to
// the room. Calls no listeners; each caller does that in its own order.
void RoomClient::ClearRoom() {
  room_.reset();
  localActor_ = 0;
  pending_ = Pending::None;
  groups_.reset();
  groups_.set(0);
}

// The room is gone on return, while OnLeftRoom is handed to Defer, since this runs inside the
// application's own call and not while a server message is handled.
void RoomClient::LeaveRoomLocally() {
  ClearRoom();
  Defer([this] { Notify([](ClientListener& l) { l.OnLeftRoom(); }); });
}

}  // namespace rooms
