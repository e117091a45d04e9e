// Rooms: creating, entering (and coming back), leaving, closing, and the
// room's open and visible flags.
#include <sys/random.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "log/Log.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/Printable.hpp"
#include "rooms/RoomServer.hpp"
#include "rooms/RoomServerInternal.hpp"

namespace rooms {

using protocol::Msg;
using serverdetail::Key;
using serverdetail::kTag;

namespace {
// The rejoin token is left out, because the entry goes to the other players in the room as well.
msg::PlayerEntry EntryOf(const RoomServer::Actor& a) { return {a.number, a.userId, a.nickname, a.props}; }
}  // namespace

std::string RoomServer::NewToken() {
  // Unpredictable, unlike the seeded generator that names rooms. From the
  // kernel's generator in one call: std::random_device here asks the
  // processor's seed instruction word by word, which retries for up to a
  // few hundred microseconds a token once the processor runs short, and
  // every player's hello and room entry draws one.
  std::uint32_t words[4];
  // A failed or short read fills all four words anew from std::random_device, so a token never
  // mixes in unset words.
  if (getrandom(words, sizeof words, 0) != static_cast<ssize_t>(sizeof words)) {
    std::random_device rd;
    for (std::uint32_t& w : words) w = rd();
  }
  // Zero padding keeps the length at 32 digits whatever the words are: a word of 0x2a becomes
  // 0000002a.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

// Version and name together make the key, so clients of two versions can each have a room of the
// same name. The map keeps ownership, and the pointer is good until the room is closed.
RoomServer::Room* RoomServer::FindRoom(const std::string& version, const std::string& name) {
  auto it = rooms_.find(Key(version, name));
  return it == rooms_.end() ? nullptr : it->second.get();
}

// False means the message could not be read. A request that is understood but refused is answered
// with SendOpFailed and still returns true, as in the other handlers here.
bool RoomServer::OnCreateRoom(Peer& peer, ByteReader& r) {
  msg::CreateRoom m;
  if (!Read(r, m)) return false;
  if (peer.room) {
    SendOpFailed(peer, Msg::CreateRoom, ErrorCode::kNotAllowedNow, "already in a room");
    return true;
  }
  // Rooms nobody is active in give way to one somebody wants to play in.
  if (rooms_.size() >= def_.maxRooms && !CloseOldestDormantRoom()) {
    stats_.limitsRefused++;
    SendOpFailed(peer, Msg::CreateRoom, ErrorCode::kServerFull, "room limit of the server reached");
    return true;
  }
  if (!ValidTable(m.props, def_.maxRoomProperties) || !ValidTable(m.playerProps, def_.maxPlayerProperties)) {
    SendOpFailed(peer, Msg::CreateRoom, ErrorCode::kInvalidArguments, "bad properties");
    return true;
  }
  std::string name = std::move(m.name);
  if (name.empty()) {
    // Drawn again until the name is free within this version. The mask keeps 48 bits, which is 12
    // hex digits: 0x1f gives 00000000001f.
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
  // Zero asks for the server's limit, and a larger number is cut to it: with a limit of 20, both 0
  // and 50 give 20, while 4 stays 4.
  room->maxPlayers =
      (m.maxPlayers == 0 || m.maxPlayers > def_.maxPlayersPerRoom) ? def_.maxPlayersPerRoom : m.maxPlayers;
  room->open = (m.flags & 1) != 0;
  room->everOpen = room->open;
  room->createdAt = transport_->Now();
  room->visible = (m.flags & 2) != 0;
  // Milliseconds become seconds, so 1500 gives 1.5. A negative value takes the default, and the
  // cap applies to that too. With a result of 0, LeaveRoom keeps no seats.
  room->playerTtl = std::min(m.ttlMs < 0 ? def_.defaultPlayerTtl : m.ttlMs / 1000.0, def_.maxPlayerTtl);
  room->propsBytes = SizeAfterMerge(room->props, 0, m.props);
  // The room is not yet in rooms_ or in a lobby, so returning here frees it with nothing to undo.
  if (room->propsBytes > def_.maxRoomPropertyBytes) {
    stats_.limitsRefused++;
    SendOpFailed(peer, Msg::CreateRoom, ErrorCode::kInvalidArguments, "room properties too large");
    return true;
  }
  for (const auto& e : m.props)
    if (!e.value.IsNull()) room->props.Set(e.key, e.value);
  // Empty and repeated keys are dropped and the first places kept: a, b, a becomes a, b.
  for (auto& k : m.lobbyKeys)
    if (!k.empty() && std::find(room->lobbyKeys.begin(), room->lobbyKeys.end(), k) == room->lobbyKeys.end())
      room->lobbyKeys.push_back(std::move(k));
  Lobby& lobby = LobbyFor(peer.version, m.lobby, m.lobbyType);
  room->lobby = &lobby;
  // The unique_ptr is empty once moved into rooms_, but the Room itself stays where it is on the
  // heap, so this reference and the lobby's raw pointer remain valid until CloseRoomIfEmpty.
  Room& ref = *room;
  lobby.rooms.push_back(&ref);
  rooms_[ref.key] = std::move(room);
  UpdateLobbyProps(ref);
  logging::Info(kTag, "room {} created by {} (max {} players)", Printable{ref.name}, Printable{peer.userId},
                ref.maxPlayers);
  // The creator enters like any other player, except that a closed room does not stop it. Entering
  // can fail and close the room again, so ref must not be used after this call.
  EnterRoom(peer, ref, std::move(m.playerProps), true, {});
  roomsChanged_ = true;
  return true;
}

bool RoomServer::OnJoinRoom(Peer& peer, ByteReader& r) {
  msg::JoinRoom m;
  if (!Read(r, m)) return false;
  Room* room = FindRoom(peer.version, m.name);
  if (!room) {
    SendOpFailed(peer, Msg::JoinRoom, ErrorCode::kRoomNotFound, "Game does not exist");
    return true;
  }
  EnterRoom(peer, *room, std::move(m.playerProps), false, m.rejoinToken);
  return true;
}

// Seats the peer in two stages: first the seat is found or made and the whole room state encoded,
// then the peer is tied to the room and the others are told. A failure to encode can therefore
// still be undone without anybody having heard of the entry.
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
  // A rejoin token names its own kept seat whatever id its holder has now:
  // a guest whose link was lost comes back under a new one.
  if (!actor && !token.empty())
    for (Actor& a : room.actors)
      if (!a.active && a.token == token) actor = &a;
  // A kept seat found by user id needs its token even for a plain join: an empty token is refused
  // here rather than given a second seat.
  if (actor && actor->token != token) {
    // The user id alone is anybody's to claim; only the connection that was
    // in the room holds the token.
    CountRefusal(&RefusedRequests::rejoinToken);
    LogRefusal("rejoin of {} to room {} refused: wrong token", Printable{peer.userId}, Printable{room.name});
    SendOpFailed(peer, op, ErrorCode::kInvalidOperation, "rejoin not allowed");
    return;
  }
  const bool rejoining = actor != nullptr;
  if (actor) {
    // A player coming back keeps its actor number and its properties.
    ReleaseSeat(*actor);
    actor->active = true;
    actor->peer = peer.id;
    actor->userId = peer.userId;
    actor->nickname = peer.nickname;
    // Group choices do not survive the absence: the player listens to group 0 alone, like a new
    // one.
    actor->groups.reset();
    actor->groups.set(0);
    logging::Info(kTag, "{} rejoined room {} as actor {}", Printable{peer.userId}, Printable{room.name},
                  actor->number);
  } else {
    // Coming back skips this check and the next, since a kept seat was never given up.
    if (!room.open && !created) {
      SendOpFailed(peer, op, ErrorCode::kRoomClosed, "Game closed");
      return;
    }
    // Kept seats count as taken: with maxPlayers 4, three active players and one kept seat make
    // the room full.
    if (static_cast<int>(room.actors.size()) >= room.maxPlayers) {
      SendOpFailed(peer, op, ErrorCode::kRoomFull, "Game full");
      return;
    }
    const std::size_t bytes = SizeAfterMerge(PropertyTable{}, 0, playerProps);
    if (!ValidTable(playerProps, def_.maxPlayerProperties) || bytes > def_.maxPlayerPropertyBytes) {
      stats_.limitsRefused++;
      SendOpFailed(peer, op, ErrorCode::kInvalidArguments, "bad player properties");
      return;
    }
    Actor a;
    a.propsBytes = bytes;
    a.token = NewToken();
    // The number is used up even if the entry is undone below, so a later player does not get it.
    a.number = room.nextActor++;
    a.peer = peer.id;
    a.userId = peer.userId;
    a.nickname = peer.nickname;
    for (const auto& e : playerProps)
      if (!e.value.IsNull()) a.props.Set(e.key, e.value);
    a.groups.set(0);
    room.actors.push_back(std::move(a));
    // Adding to the vector may move its elements, so the pointer is taken only after the push.
    actor = &room.actors.back();
  }
  const int number = actor->number;
  const int previousMaster = room.master;
  // Worked out once the entrant is active. In a room whose players had all left, master is 0 and
  // whoever enters first takes over.
  const bool newMaster = room.master == 0 || !room.FindActive(room.master);
  if (newMaster) room.master = number;

  msg::JoinedRoom joined;
  joined.created = created ? 1 : 0;
  joined.name = room.name;
  joined.localActor = number;
  joined.master = room.master;
  joined.maxPlayers = static_cast<std::uint8_t>(room.maxPlayers);
  joined.open = room.open ? 1 : 0;
  joined.visible = room.visible ? 1 : 0;
  joined.props = room.props;
  joined.lobbyKeys = room.lobbyKeys;
  // Kept seats are not listed, but the entrant is, having been made active above.
  for (const Actor& a : room.actors)
    if (a.active) joined.players.push_back(EntryOf(a));
  joined.rejoinToken = room.FindActor(number)->token;
  scratch_.clear();
  if (!msg::Write(scratch_, joined, codec_)) {
    // Without the room's state the player could not play in it; taking the
    // place anyway would leave it half in, half out.
    LogRefusal("room {} state does not fit one message: {} not let in", Printable{room.name},
               Printable{peer.userId});
    room.master = previousMaster;
    if (rejoining) {
      actor->active = false;
      actor->peer = 0;
    } else {
      // The actor has to go before CloseRoomIfEmpty below, which leaves a room alone while it has
      // any actor.
      RemoveActor(room, number);
    }
    stats_.limitsRefused++;
    SendOpFailed(peer, op, ErrorCode::kInvalidOperation, "room state too large to send");
    if (created) CloseRoomIfEmpty(room);
    return;
  }
  // Only a successful entry takes the peer out of its lobby; each refusal above leaves it there.
  LeaveLobby(peer);
  // A negative value marks the room as in use, so CloseOldestDormantRoom passes it over.
  room.dormantSince = -1;
  peer.room = &room;
  peer.actor = number;
  SendBytes(peer, Channel::Reliable, scratch_.data(), scratch_.size());

  // The entrant is left out of this one, as JoinedRoom already gave it the player list and the
  // master.
  scratch_.clear();
  msg::Write(scratch_, msg::PlayerEntered{EntryOf(*room.FindActor(number))}, codec_);
  if (newMaster) msg::Write(scratch_, msg::MasterChanged{room.master}, codec_);
  SendToRoom(room, Channel::Reliable, scratch_, number);
  if (room.lobby) room.lobby->dirty = true;
}

bool RoomServer::OnLeaveRoom(Peer& peer, ByteReader& r) {
  msg::LeaveRoom m;
  if (!Read(r, m)) return false;
  if (peer.room) LeaveRoom(peer, m.willComeBack != 0);
  // Answered even when the peer was in no room.
  Send(peer, Channel::Reliable, msg::LeftRoom{});
  return true;
}

// Frees or keeps the seat first, then tells the others, and only then decides whether the room
// goes dormant or closes.
void RoomServer::LeaveRoom(Peer& peer, bool keepInactive) {
  Room* room = peer.room;
  if (!room) return;
  const int number = peer.actor;
  peer.room = nullptr;
  peer.actor = 0;
  Actor* a = room->FindActor(number);
  bool inactive = false;
  if (a) {
    // KeepSeat comes last because it charges the seat to the peer, which must not happen when no
    // return was asked for or the room keeps no seats.
    inactive = keepInactive && room->playerTtl > 0 && KeepSeat(peer, *room, *a);
    if (!inactive) RemoveActor(*room, number);
  }
  // Views the player held go back to their default owner.
  for (auto it = room->viewOwners.begin(); it != room->viewOwners.end();)
    it = it->second == number ? room->viewOwners.erase(it) : std::next(it);
  scratch_.clear();
  msg::Write(scratch_, msg::PlayerLeft{number, static_cast<std::uint8_t>(inactive ? 1 : 0)}, codec_);
  // The leaver is already inactive or removed here, so the election cannot pick it again.
  if (room->master == number) {
    ElectMaster(*room);
    if (room->master != 0) msg::Write(scratch_, msg::MasterChanged{room->master}, codec_);
  }
  SendToRoom(*room, Channel::Reliable, scratch_);
  if (room->lobby) room->lobby->dirty = true;
  roomsChanged_ = true;
  // With kept seats but nobody active the room goes dormant; with no seats left it is closed by
  // the next call, after which room may no longer exist.
  if (!room->actors.empty() && room->ActiveCount() == 0) OnRoomDormant(*room);
  CloseRoomIfEmpty(*room);
}

// On success the seat counts against this connection until ReleaseSeat, so whatever drops or
// revives a kept seat has to call that.
bool RoomServer::KeepSeat(Peer& peer, Room& room, Actor& actor) {
  // Without a cap one connection could hold any number of rooms open for a
  // return that never comes.
  if (peer.keptSeats >= def_.maxKeptSeatsPerPeer ||
      peer.keptBytes + actor.propsBytes > def_.maxKeptBytesPerPeer) {
    stats_.seatsNotKept++;
    LogRefusal("{} left room {}: seat not kept, past the connection's cap of kept seats",
               Printable{peer.userId}, Printable{room.name});
    return false;
  }
  actor.active = false;
  actor.peer = 0;
  actor.inactiveSince = transport_->Now();
  actor.keptBy = peer.id;
  peer.keptSeats++;
  peer.keptBytes += actor.propsBytes;
  return true;
}

// Does nothing to the counts if the keeping connection is gone. The subtractions stop at zero, so
// the unsigned counts cannot wrap: 100 kept bytes less 300 gives 0.
void RoomServer::ReleaseSeat(Actor& actor) {
  if (Peer* p = FindPeer(actor.keptBy)) {
    p->keptSeats -= std::min(p->keptSeats, std::size_t{1});
    p->keptBytes -= std::min(p->keptBytes, actor.propsBytes);
  }
  actor.keptBy = 0;
}

void RoomServer::OnRoomDormant(Room& room) {
  // Nobody is left to read the room's own state: a returning player finds
  // its seat and its player properties, the room's properties start afresh.
  room.dormantSince = transport_->Now();
  room.props.Clear();
  room.propsBytes = 0;
  room.viewOwners.clear();
  UpdateLobbyProps(room);
}

bool RoomServer::CloseOldestDormantRoom() {
  Room* oldest = nullptr;
  // Active rooms hold -1 and are skipped: of -1, 40 and 25, the room with 25 is closed.
  for (auto& [key, room] : rooms_)
    if (room->dormantSince >= 0 && (!oldest || room->dormantSince < oldest->dormantSince))
      oldest = room.get();
  if (!oldest) return false;
  stats_.dormantClosed++;
  logging::Info(kTag, "room {} with nobody active closed to make room", Printable{oldest->name});
  // The seats are released while the actors still exist, and the list is emptied so that
  // CloseRoomIfEmpty goes through.
  for (Actor& a : oldest->actors) ReleaseSeat(a);
  oldest->actors.clear();
  CloseRoomIfEmpty(*oldest);
  return true;
}

// Later actors move down in the vector, so pointers into room.actors must not be used afterwards.
void RoomServer::RemoveActor(Room& room, int actor) {
  auto& v = room.actors;
  v.erase(std::remove_if(v.begin(), v.end(), [&](const Actor& a) { return a.number == actor; }), v.end());
}

// Takes the first active actor in the order of the seats, so with 1 away and 2 and 5 active it is
// 2. With nobody active, master stays 0.
void RoomServer::ElectMaster(Room& room) {
  room.master = 0;
  for (const Actor& a : room.actors)
    if (a.active) {
      room.master = a.number;
      return;
    }
}

// Destroys the room if it has no actors, so callers must not touch it afterwards. The lobby's
// pointer to it goes first.
void RoomServer::CloseRoomIfEmpty(Room& room) {
  if (!room.actors.empty()) return;
  logging::Info(kTag, "room {} closed", Printable{room.name});
  roomsChanged_ = true;
  if (room.lobby) {
    auto& v = room.lobby->rooms;
    v.erase(std::remove(v.begin(), v.end(), &room), v.end());
    room.lobby->dirty = true;
    FreeLobbyIfUnused(*room.lobby);
  }
  rooms_.erase(room.key);
}

void RoomServer::ExpireInactive(double now) {
  // Closing erases from rooms_, which would break the loop over it, so the rooms are gathered
  // first.
  std::vector<Room*> emptied;
  for (auto& [key, room] : rooms_) {
    auto& v = room->actors;
    const std::size_t before = v.size();
    const double ttl = room->playerTtl;  // clang 14 lets no lambda name a structured binding
    // With a ttl of 60, a seat left at 100 is still there at 160 and goes just after.
    const auto expired = [&](const Actor& a) { return !a.active && now - a.inactiveSince > ttl; };
    for (Actor& a : v)
      if (expired(a)) ReleaseSeat(a);
    v.erase(std::remove_if(v.begin(), v.end(), expired), v.end());
    if (v.size() != before && room->lobby) room->lobby->dirty = true;
    if (v.empty()) emptied.push_back(room.get());
  }
  for (Room* r : emptied) CloseRoomIfEmpty(*r);
}

bool RoomServer::OnSetRoomFlags(Peer& peer, ByteReader& r) {
  msg::SetRoomFlags m;
  if (!Read(r, m)) return false;
  Room* room = peer.room;
  if (!room) {
    SendOpFailed(peer, Msg::SetRoomFlags, ErrorCode::kNotAllowedNow, "not in a room");
    return true;
  }
  // Bits of which choose the flags to change: 1 touches open alone, 3 sets both.
  if (m.which & 1) room->open = m.open;
  if (m.which & 2) room->visible = m.visible;
  // Stays true once the room has been open, even after it is closed.
  room->everOpen |= room->open;
  if (room->lobby) room->lobby->dirty = true;
  scratch_.clear();
  msg::Write(
      scratch_,
      msg::RoomFlagsChanged{static_cast<std::uint8_t>(room->open), static_cast<std::uint8_t>(room->visible)},
      codec_);
  SendToRoom(*room, Channel::Reliable, scratch_);
  // The random joins waiting for this room come in now, not a turn later.
  if (room->open) ServeWaitingJoins(true);
  return true;
}

bool RoomServer::OnSetNickname(Peer& peer, ByteReader& r) {
  msg::SetNickname m;
  if (!Read(r, m)) return false;
  // Kept on the peer even outside a room, since EnterRoom copies it into the seat.
  peer.nickname = m.nickname;
  Room* room = peer.room;
  Actor* actor = room ? room->FindActive(peer.actor) : nullptr;
  if (!actor) return true;
  actor->nickname = m.nickname;
  scratch_.clear();
  msg::Write(scratch_, msg::NicknameChanged{actor->number, std::move(m.nickname)}, codec_);
  SendToRoom(*room, Channel::Reliable, scratch_, actor->number);
  return true;
}

}  // namespace rooms
