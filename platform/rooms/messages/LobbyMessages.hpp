/*
 * Describes the messages for entering and leaving lobbies, listing rooms and asking for a random
 * match. Each Serialize names its fields once, in wire order, for whatever stream type it is
 * given, and the && chain stops at the first field that fails. Reordering a chain therefore
 * changes the wire format.
 */
#pragma once
// Lobbies, their room lists and matchmaking.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/PropertyTable.hpp"
#include "rooms/Protocol.hpp"
#include "rooms/messages/WireLimits.hpp"

namespace rooms::msg {

using protocol::Msg;

struct JoinLobby {
  static constexpr Msg kKind = Msg::JoinLobby;
  std::string lobby;
  protocol::LobbyType type{};
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.Str(lobby, lim.maxName) && s.Enum(type, 1);
  }
};

// Has no fields, so its kind says everything and Serialize has nothing that can fail.
struct LeaveLobby {
  static constexpr Msg kKind = Msg::LeaveLobby;
  template <class S>
  bool Serialize(S&, const WireLimits&) {
    return true;
  }
};

struct LobbyJoined {
  static constexpr Msg kKind = Msg::LobbyJoined;
  std::string lobby;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.Str(lobby, lim.maxName);
  }
};

struct LobbyLeft {
  static constexpr Msg kKind = Msg::LobbyLeft;
  template <class S>
  bool Serialize(S&, const WireLimits&) {
    return true;
  }
};

// Carries no kKind because it travels inside RoomList instead of being sent as a message itself.
struct RoomListEntry {
  std::string name;
  std::uint8_t players = 0, maxPlayers = 0, open = 0;
  PropertyTable lobbyProps;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.Str(name, lim.maxName) && s.U8(players) && s.U8(maxPlayers) && s.U8(open) && s.Table(lobbyProps);
  }
};

struct RoomList {
  static constexpr Msg kKind = Msg::RoomList;
  std::vector<RoomListEntry> rooms;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    // Allows up to 65535 rooms, and passes the same limits on to each entry's own Serialize.
    return s.List(rooms, 0xFFFF, [&](RoomListEntry& e) { return e.Serialize(s, lim); });
  }
};

struct JoinRandom {
  static constexpr Msg kKind = Msg::JoinRandom;
  std::string lobby;
  protocol::LobbyType lobbyType{};
  std::string filter;
  std::uint8_t expectedMaxPlayers = 0;
  protocol::Matchmaking mode{};
  PropertyTable playerProps;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    // The filter has its own length limit, apart from the one for names.
    return s.Str(lobby, lim.maxName) && s.Enum(lobbyType, 1) && s.Str(filter, lim.maxFilter) &&
           s.U8(expectedMaxPlayers) && s.Enum(mode, 2) && s.Table(playerProps);
  }
};

}  // namespace rooms::msg
