// Room and player properties: their limits, check-and-set, and the part
// of them a lobby lists.
#include <algorithm>

#include "log/Log.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/Printable.hpp"
#include "rooms/RoomServer.hpp"
#include "rooms/RoomServerInternal.hpp"

namespace rooms {

using protocol::Msg;
using serverdetail::kTag;

// Checks and merges property changes for rooms and players, keeping their byte counts in step.
// Both handlers read a message, find the target table and pass it to MergeProps, which applies all
// of the change or none and answers refusals itself. On success the change alone is broadcast, not
// the whole table. Room keys that the lobby lists are also copied to lobbyProps, which the room
// lists and random join filters read.
bool RoomServer::ValidTable(const PropertyTable& t, std::size_t maxKeys) {
  if (t.Size() > maxKeys) return false;
  for (const auto& e : t) {
    if (e.key.empty() || e.key.size() > def_.wire.maxKey) return false;
    if (!CustomValuesFit(e.value)) {
      // Stored, it would break the room's state for every player who reads it.
      CountRefusal(&RefusedRequests::customValue);
      LogRefusal("property {} refused: a custom value not in its type's form", Printable{e.key});
      return false;
    }
  }
  return true;
}

// Walks arrays and tables to any depth, so a badly sized custom value is found however deeply it
// is nested.
bool RoomServer::CustomValuesFit(const Value& v) const {
  switch (v.Kind()) {
    case ValueKind::Custom: {
      const CustomValue& c = *v.AsCustom();
      const int size = customSizes_[c.code];
      // A negative size sets no fixed length, so any number of bytes passes; otherwise the length
      // must match exactly.
      return size < 0 || c.bytes.size() == static_cast<std::size_t>(size);
    }
    case ValueKind::Array:
      for (const Value& e : *v.As<Value::Array>())
        if (!CustomValuesFit(e)) return false;
      return true;
    case ValueKind::Table:
      for (const auto& e : *v.AsTable())
        if (!CustomValuesFit(e.value)) return false;
      return true;
    default:
      return true;
  }
}

// Key length plus 2 plus the encoded value. It overwrites scratch2_, so nothing still needed may
// be held there.
std::size_t RoomServer::EntrySize(const std::string& key, const Value& value) {
  scratch2_.clear();
  ByteWriter w(scratch2_);
  ValueCodec::Write(w, value, nullptr);
  return key.size() + 2 + scratch2_.size();
}

// Works out the size from the changed entries alone, without encoding the rest of the table. With
// 30 bytes held, changing a 10-byte entry to 14 gives 34, and removing it with a null gives 20.
std::size_t RoomServer::SizeAfterMerge(const PropertyTable& table, std::size_t current,
                                       const PropertyTable& changes) {
  std::size_t size = current;
  for (const auto& e : changes) {
    // The min keeps the unsigned size from wrapping below zero.
    if (const Value* old = table.Find(e.key)) size -= std::min(size, EntrySize(e.key, *old));
    if (!e.value.IsNull()) size += EntrySize(e.key, e.value);
  }
  return size;
}

// Every check comes before the first write, so a refusal leaves table and tableBytes as they were.
// It has already been answered then, and callers just return true.
bool RoomServer::MergeProps(Peer& peer, Msg op, PropertyTable& table, std::size_t& tableBytes,
                            const PropertyTable& props, const PropertyTable& expected,
                            const PropsLimits& limits) {
  if (!ValidTable(props, limits.maxKeys)) {
    SendOpFailed(peer, op, ErrorCode::kInvalidArguments, "bad properties");
    return false;
  }
  for (const auto& e : expected) {
    // An expected null asks for the key to be absent.
    const Value* current = table.Find(e.key);
    if (e.value.IsNull() ? current != nullptr : (!current || !(*current == e.value))) {
      SendOpFailed(peer, op, ErrorCode::kExpectedValuesDiffer, "expected values differ");
      return false;
    }
  }
  std::size_t added = 0;
  // Only new keys are counted and removals are not set against them: a full table refuses a change
  // that drops one key and adds another.
  for (const auto& e : props) added += (!e.value.IsNull() && !table.Contains(e.key)) ? 1 : 0;
  const std::size_t bytes = SizeAfterMerge(table, tableBytes, props);
  if (table.Size() + added > limits.maxKeys || bytes > limits.maxBytes) {
    stats_.limitsRefused++;
    SendOpFailed(peer, op, ErrorCode::kInvalidArguments, limits.tooMany);
    return false;
  }
  // Only growth is tested, so a change that shrinks the table or keeps its size passes this check.
  // With 65000 bytes of state, 535 more are accepted and 536 refused.
  if (bytes > tableBytes && limits.stateBytes + (bytes - tableBytes) > 0xFFFF) {
    stats_.limitsRefused++;
    SendOpFailed(peer, op, ErrorCode::kInvalidArguments, "the room's state would not fit one message");
    return false;
  }
  // Both must change together, since later size checks start from this count instead of measuring
  // the table.
  tableBytes = bytes;
  table.Merge(props);
  return true;
}

std::size_t RoomServer::RoomStateBytes(const Room& room) {
  // The JoinedRoom layout: flags and numbers, the name, the properties (a
  // tag and a count before their entries), the lobby keys, then each player
  // with its names and properties, and the rejoin token at its longest.
  std::size_t n = 3 + 1 + 2 + room.name.size() + 4 + 4 + 3 + 3 + room.propsBytes + 2 + 2 + 2 + 64;
  for (const std::string& k : room.lobbyKeys) n += 2 + k.size();
  // Inactive actors are counted as well. A player with a 6-byte user id, a 3-byte nickname and no
  // property bytes adds 4 + 2 + 6 + 2 + 3 + 3 = 20.
  for (const Actor& a : room.actors) n += 4 + 2 + a.userId.size() + 2 + a.nickname.size() + 3 + a.propsBytes;
  return n;
}

// Rebuilt from empty, so a listed key that was removed from the room disappears here too. Call it
// after the room's properties have changed.
void RoomServer::UpdateLobbyProps(Room& room) {
  room.lobbyProps.Clear();
  for (const auto& k : room.lobbyKeys)
    if (const Value* v = room.props.Find(k)) room.lobbyProps.Set(k, *v);
  if (room.lobby) room.lobby->dirty = true;
}

bool RoomServer::OnSetRoomProps(Peer& peer, ByteReader& r) {
  msg::SetRoomProps& m = setRoomPropsIn_;
  if (!Read(r, m)) return false;
  Room* room = peer.room;
  if (!room) {
    SendOpFailed(peer, Msg::SetRoomProps, ErrorCode::kNotAllowedNow, "not in a room");
    return true;
  }
  const PropertyTable& props = m.update.props.Get();
  // The state is measured before the merge; MergeProps adds the growth itself.
  const PropsLimits limits{def_.maxRoomProperties, def_.maxRoomPropertyBytes, "too many room properties",
                           RoomStateBytes(*room)};
  if (!MergeProps(peer, Msg::SetRoomProps, room->props, room->propsBytes, props, m.update.expected.Get(),
                  limits))
    return true;
  bool listed = false;
  for (const auto& e : props)
    listed |= std::find(room->lobbyKeys.begin(), room->lobbyKeys.end(), e.key) != room->lobbyKeys.end();
  // Changes to unlisted keys leave the lobby clean and cause no new room list.
  if (listed) UpdateLobbyProps(*room);
  scratch_.clear();
  if (msg::Write(scratch_, msg::RoomPropsChanged{peer.actor, wire::TableField::Of(props)}, codec_))
    SendToRoom(*room, Channel::Reliable, scratch_);
  return true;
}

bool RoomServer::OnSetPlayerProps(Peer& peer, ByteReader& r) {
  msg::SetPlayerProps& m = setPlayerPropsIn_;
  if (!Read(r, m)) return false;
  Room* room = peer.room;
  if (!room) {
    SendOpFailed(peer, Msg::SetPlayerProps, ErrorCode::kNotAllowedNow, "not in a room");
    return true;
  }
  const int target = m.actor;
  // Only active actors qualify, so the properties of a player whose seat is merely kept cannot be
  // changed.
  Actor* actor = room->FindActive(target);
  if (!actor) {
    SendOpFailed(peer, Msg::SetPlayerProps, ErrorCode::kInvalidArguments, "no such player");
    return true;
  }
  // Players may change their own properties, and the master those of any active player in the
  // room.
  if (target != peer.actor && peer.actor != room->master) {
    CountRefusal(&RefusedRequests::othersProperties);
    LogRefusal("actor {} of room {} tried to set properties of actor {}: refused", peer.actor,
               Printable{room->name}, target);
    SendOpFailed(peer, Msg::SetPlayerProps, ErrorCode::kInvalidOperation,
                 "only the master client may set another player's properties");
    return true;
  }
  const PropsLimits limits{def_.maxPlayerProperties, def_.maxPlayerPropertyBytes,
                           "too many player properties", RoomStateBytes(*room)};
  const PropertyTable& props = m.update.props.Get();
  if (!MergeProps(peer, Msg::SetPlayerProps, actor->props, actor->propsBytes, props, m.update.expected.Get(),
                  limits))
    return true;
  scratch_.clear();
  // Carries both the actor who made the change and the one it applies to, which differ when the
  // master sets another player's properties.
  if (msg::Write(scratch_, msg::PlayerPropsChanged{peer.actor, target, wire::TableField::Of(props)}, codec_))
    SendToRoom(*room, Channel::Reliable, scratch_);
  return true;
}

}  // namespace rooms
