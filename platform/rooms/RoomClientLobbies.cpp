// Lobbies, their room lists and random matchmaking.
#include "log/Log.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/RoomClientInternal.hpp"

namespace rooms {

using clientdetail::kTag;

// Only sends the request; inLobby_ changes when OnLobbyJoined reads the answer. A name over the
// limit is cut, not refused.
bool RoomClient::JoinLobby(const LobbyRef& lobby) {
  if (offline_ || !ReadyForOp("JoinLobby") || room_) return false;
  return Send(Channel::Reliable, msg::JoinLobby{lobby.name.substr(0, def_.wire.maxName), lobby.type});
}

bool RoomClient::LeaveLobby() {
  if (offline_ || !inLobby_ || !ReadyForOp("LeaveLobby")) return false;
  return Send(Channel::Reliable, msg::LeaveLobby{});
}

// False means no request went out. Offline the listeners also get OnRandomJoinFailed, so code that
// waits for the callback still moves on.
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
  if (def.sqlFilter.size() > def_.wire.maxFilter) {
    logging::Error(kTag, "JoinRandomRoom: the filter is too long");
    return false;
  }
  msg::JoinRandom m;
  m.lobby = def.lobby.name.substr(0, def_.wire.maxName);
  m.lobbyType = def.lobby.type;
  m.filter = def.sqlFilter;
  // Clamped before narrowing to a byte: 300 becomes 255, where a bare cast would give 44, and -1
  // becomes 0.
  m.expectedMaxPlayers = static_cast<std::uint8_t>(std::clamp(def.expectedMaxPlayers, 0, 255));
  m.mode = def.matchmaking;
  m.playerProps = localProps_;
  if (!Send(Channel::Reliable, m)) return false;
  // Set only once the message is in the buffer. Set earlier, a failed Send would leave every later
  // create or join ignored.
  pending_ = Pending::JoinRandom;
  return true;
}

bool RoomClient::OnLobbyJoined(ByteReader& r) {
  msg::LobbyJoined m;
  if (!Read(r, m)) return false;
  inLobby_ = true;
  Notify([](ClientListener& l) { l.OnJoinedLobby(); });
  return true;
}

bool RoomClient::OnLobbyLeft(ByteReader& r) {
  msg::LobbyLeft m;
  if (!Read(r, m)) return false;
  inLobby_ = false;
  // The list goes with the lobby, and OnLeftLobby is the only sign of it: no OnRoomListUpdate
  // follows.
  roomList_.clear();
  Notify([](ClientListener& l) { l.OnLeftLobby(); });
  return true;
}

bool RoomClient::OnRoomList(ByteReader& r) {
  msg::RoomList m;
  if (!Read(r, m)) return false;
  // Each message replaces the whole list. It is built aside, so a message that cannot be read
  // leaves the old one standing.
  std::vector<RoomInfo> list(m.rooms.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    msg::RoomListEntry& e = m.rooms[i];
    list[i].name = std::move(e.name);
    list[i].playerCount = e.players;
    list[i].maxPlayers = e.maxPlayers;
    list[i].isOpen = e.open != 0;
    list[i].lobbyProperties = std::move(e.lobbyProps);
  }
  roomList_ = std::move(list);
  Notify([](ClientListener& l) { l.OnRoomListUpdate(); });
  return true;
}

}  // namespace rooms
