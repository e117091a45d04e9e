// Views: relaying their owners' updates, and who owns them.
#include "log/Log.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/RoomServer.hpp"
#include "rooms/RoomServerInternal.hpp"

namespace rooms {

using protocol::Msg;
using serverdetail::kTag;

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
  msg::SerializeViews& in = serializeIn_;
  if (!Read(r, in)) return false;
  Room* room = peer.room;
  msg::SerializeData& out = serializeOut_;
  out.sender = peer.actor;
  out.sentTime = in.sentTime;
  out.updates.clear();
  // Only the owner's updates go on (the room's views: the master client's).
  for (const msg::ViewUpdate& u : in.updates) {
    if (u.view <= 0) return false;
    if (!room) continue;
    const int owner = ViewOwner(*room, u.view);
    if (!(owner == peer.actor || (owner == 0 && peer.actor == room->master))) {
      stats_.serializeDropped++;
      continue;
    }
    out.updates.push_back(u);
  }
  if (!room || out.updates.empty()) return true;
  // Encoded once for the room; only a receiver that listens to fewer groups
  // gets a message of its own.
  std::vector<std::uint8_t>& whole = scratch2_;
  whole.clear();
  if (!msg::Write(whole, out, codec_)) return true;
  for (const Actor& a : room->actors) {
    if (!a.active || a.number == peer.actor) continue;
    Peer* p = FindPeer(a.peer);
    if (!p) continue;
    // Each receiver gets the updates of the groups it listens to; most
    // listen to all of them and get the message as it stands.
    std::size_t count = 0, bytes = 0;
    for (const msg::ViewUpdate& u : out.updates)
      if (a.groups.test(u.group)) {
        ++count;
        bytes += u.WireSize();
      }
    if (count == 0) continue;
    if (count == out.updates.size()) {
      SendBytes(*p, channel, whole.data(), whole.size());
      continue;
    }
    bytes = out.FramedSize(count, bytes);
    std::vector<std::uint8_t>& batch = Out(*p, channel, bytes);
    msg::SerializeData& picked = serializePicked_;
    picked.sender = out.sender;
    picked.sentTime = out.sentTime;
    picked.updates.clear();
    for (const msg::ViewUpdate& u : out.updates)
      if (a.groups.test(u.group)) picked.updates.push_back(u);
    msg::Write(batch, picked, codec_);
  }
  return true;
}

bool RoomServer::OnSetViewOwner(Peer& peer, ByteReader& r) {
  msg::SetViewOwner m;
  if (!Read(r, m) || m.view <= 0) return false;
  Room* room = peer.room;
  if (!room) return true;
  const std::int32_t view = m.view;
  const std::int32_t owner = m.owner < 0 ? -1 : m.owner;
  const int current = ViewOwner(*room, view);
  // Views below the first player range are room objects whose owner the
  // game arbitrates through room state, so any player may move them; a
  // player's own views move only by their owner or the master client.
  const bool allowed =
      peer.actor == current || peer.actor == room->master || view < protocol::kViewIdsPerActor;
  if (!allowed || (owner > 0 && !room->FindActive(owner))) {
    CountRefusal(&RefusedRequests::viewOwnerChange);
    LogRefusal("actor {} may not give view {} to {}: refused", peer.actor, view, owner);
    SendOpFailed(peer, Msg::SetViewOwner, ErrorCode::kInvalidOperation,
                 "not allowed to change this view's owner");
    return true;
  }
  if (owner == current) return true;
  room->viewOwners[view] = owner;
  scratch_.clear();
  msg::Write(scratch_, msg::OwnerChanged{view, owner, current}, codec_);
  SendToRoom(*room, Channel::Reliable, scratch_);
  return true;
}

bool RoomServer::OnRequestOwnership(Peer& peer, ByteReader& r) {
  msg::RequestOwnership m;
  if (!Read(r, m) || m.view <= 0) return false;
  Room* room = peer.room;
  if (!room) return true;
  const int owner = ViewOwner(*room, m.view);
  const int asked = owner > 0 ? owner : room->master;
  if (asked == peer.actor || asked == 0) return true;
  const Actor* a = room->FindActive(asked);
  Peer* p = a ? FindPeer(a->peer) : nullptr;
  if (!p) return true;
  Send(*p, Channel::Reliable, msg::OwnershipRequested{m.view, peer.actor});
  return true;
}

}  // namespace rooms
