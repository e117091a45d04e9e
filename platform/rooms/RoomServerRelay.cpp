// What the server relays without reading: remote calls (from whoever may
// make them) and raised events, to the receivers their targets and interest
// groups pick.
#include <algorithm>

#include "log/Log.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/Printable.hpp"
#include "rooms/RoomServer.hpp"
#include "rooms/RoomServerInternal.hpp"

namespace rooms {

using protocol::Msg;

bool RoomServer::OnRpc(Peer& peer, ByteReader& r) {
  msg::Rpc m;
  if (!Read(r, m) || m.view <= 0 || m.method.empty()) return false;
  Room* room = peer.room;
  if (!room) {
    CountRefusal(&RefusedRequests::outsideRoom);
    return true;
  }
  // A view speaks for its owner: the others may only address the owner
  // (handing it a share of a kill, say), never call on its behalf to the
  // room. That holds for room objects once a player has taken one; a room
  // object nobody holds is everyone's. A new owner tells the server before
  // it makes its first calls (on the same ordered channel), so its calls
  // are checked against the hand-over they follow.
  const int owner = ViewOwner(*room, m.view);
  const bool toOwner = (m.target == protocol::RpcTarget::Player && m.targetActor == owner) ||
                       (m.target == protocol::RpcTarget::MasterClient && room->master == owner);
  if (owner > 0 && owner != peer.actor && !toOwner) {
    CountRefusal(&RefusedRequests::notViewOwner);
    LogRefusal("actor {} may not call {} on view {} of actor {}: refused", peer.actor, Printable{m.method},
               m.view, owner);
    SendOpFailed(peer, Msg::Rpc, ErrorCode::kInvalidOperation, "not the owner of this view");
    return true;
  }
  scratch_.clear();
  if (!msg::Write(scratch_, msg::RpcCall{peer.actor, m.view, m.method, ServerTime(), m.args}, codec_))
    return true;
  const bool useGroups = !(m.flags & protocol::kRpcIgnoreGroups) && m.group != 0;
  SendToActors(*room, peer.actor, Channel::Reliable, useGroups, m.group, [&](const Actor& a, bool self) {
    switch (m.target) {
      case protocol::RpcTarget::All:
      case protocol::RpcTarget::Others:
        return !self;
      case protocol::RpcTarget::AllViaServer:
        return true;
      case protocol::RpcTarget::MasterClient:
        return a.number == room->master;
      case protocol::RpcTarget::Player:
        return a.number == m.targetActor;
    }
    return false;
  });
  return true;
}

bool RoomServer::OnRaiseEvent(Peer& peer, Channel channel, ByteReader& r) {
  msg::RaiseEvent& m = raiseIn_;
  if (!Read(r, m)) return false;
  Room* room = peer.room;
  if (!room) {
    CountRefusal(&RefusedRequests::outsideRoom);
    return true;
  }
  scratch_.clear();
  if (!msg::Write(scratch_, msg::Event{m.code, peer.actor, m.content}, codec_)) return true;
  SendToActors(*room, peer.actor, channel, true, m.group, [&](const Actor& a, bool self) {
    switch (m.receivers) {
      case protocol::Receivers::Others:
        return !self;
      case protocol::Receivers::All:
        return true;
      case protocol::Receivers::MasterClient:
        return a.number == room->master;
      case protocol::Receivers::Actors:
        return std::find(m.targets.begin(), m.targets.end(), a.number) != m.targets.end();
    }
    return false;
  });
  return true;
}

bool RoomServer::OnChangeGroups(Peer& peer, ByteReader& r) {
  msg::ChangeGroups m;
  if (!Read(r, m)) return false;
  Room* room = peer.room;
  if (!room) return true;
  Actor* a = room->FindActive(peer.actor);
  if (!a) return true;
  if (m.flags & 1) a->groups.reset();
  for (std::uint8_t g : m.remove) a->groups.reset(g);
  if (m.flags & 2) a->groups.set();
  for (std::uint8_t g : m.add) a->groups.set(g);
  a->groups.set(0);
  return true;
}

}  // namespace rooms
