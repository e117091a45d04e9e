/*
 * Codes the requests and notices about a room's life and its players. Each Serialize is both the
 * writer and the reader of its message, so the order of its && chain is the wire format, and
 * moving a field changes it for both ends. A chain stops at the first field that fails, which can
 * leave a message that was being read partly filled. Strings here are std::string, so unlike the
 * relayed calls these messages can outlive the packet they were read from.
 */
#pragma once
// Creating, joining and leaving rooms, who is in them, and their flags.
#include <cstdint>
#include <string>
#include <vector>

#include "rooms/PropertyTable.hpp"
#include "rooms/Protocol.hpp"
#include "rooms/messages/WireLimits.hpp"

namespace rooms::msg {

using protocol::Msg;

struct CreateRoom {
  static constexpr Msg kKind = Msg::CreateRoom;
  std::string name, lobby;
  protocol::LobbyType lobbyType{};
  std::uint8_t maxPlayers = 0;
  std::uint8_t flags = 0;   // 1 open, 2 visible
  // Signed values are zigzag coded, so the default of -1 costs one byte rather than five.
  std::int32_t ttlMs = -1;  // < 0: the server's default
  PropertyTable props;
  std::vector<std::string> lobbyKeys;
  PropertyTable playerProps;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    // The lobby type must be 0 or 1. The key list is bounded twice, by the number of keys and by
    // the length of each, while maxPlayers and flags go through as any byte.
    return s.Str(name, lim.maxName) && s.Str(lobby, lim.maxName) && s.Enum(lobbyType, 1) &&
           s.U8(maxPlayers) && s.U8(flags) && s.I32(ttlMs) && s.Table(props) &&
           s.List(lobbyKeys, lim.maxLobbyKeys, [&](std::string& k) { return s.Str(k, lim.maxKey); }) &&
           s.Table(playerProps);
  }
};

struct JoinRoom {
  static constexpr Msg kKind = Msg::JoinRoom;
  std::string name;
  PropertyTable playerProps;
  // May be empty: Str sets only an upper bound, so a join without a token still carries a length
  // of zero.
  std::string rejoinToken;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.Str(name, lim.maxName) && s.Table(playerProps) && s.Str(rejoinToken, lim.maxToken);
  }
};

struct LeaveRoom {
  static constexpr Msg kKind = Msg::LeaveRoom;
  std::uint8_t willComeBack = 0;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.U8(willComeBack);
  }
};

struct SetRoomFlags {
  static constexpr Msg kKind = Msg::SetRoomFlags;
  // A mask of the flags to change, so 3 means both. Enum serves here as a range check on a plain
  // byte and refuses 4 and above.
  std::uint8_t which = 0;  // 1 open, 2 visible
  bool open = false, visible = false;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    // Both values travel whatever the mask says: 2 with visible set goes as the bytes 2, 0, 1. The
    // receiver has to consult the mask before it uses either one.
    return s.Enum(which, 3) && s.Bool(open) && s.Bool(visible);
  }
};

// The connection's name for the rooms it is in or joins later.
struct SetNickname {
  static constexpr Msg kKind = Msg::SetNickname;
  std::string nickname;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.Str(nickname, lim.maxName);
  }
};

struct NicknameChanged {
  static constexpr Msg kKind = Msg::NicknameChanged;
  std::int32_t actor = 0;
  std::string nickname;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.I32(actor) && s.Str(nickname, lim.maxName);
  }
};

// A part of JoinedRoom and PlayerEntered rather than a message: it has no kKind, so msg::Write
// cannot frame it alone. A change to its fields changes the wire form of both messages.
struct PlayerEntry {
  std::int32_t actor = 0;
  std::string userId, nickname;
  PropertyTable props;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return s.I32(actor) && s.Str(userId, lim.maxName) && s.Str(nickname, lim.maxName) && s.Table(props);
  }
};

struct JoinedRoom {
  static constexpr Msg kKind = Msg::JoinedRoom;
  std::uint8_t created = 0;
  std::string name;
  std::int32_t localActor = 0, master = 0;
  std::uint8_t maxPlayers = 0, open = 0, visible = 0;
  PropertyTable props;
  std::vector<std::string> lobbyKeys;
  std::vector<PlayerEntry> players;
  std::string rejoinToken;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    // The player list is capped at 255, the largest number maxPlayers can hold. The lambdas run
    // each element over the same stream, so entries lie one after another behind their count, and
    // one bad entry fails the whole message.
    return s.U8(created) && s.Str(name, lim.maxName) && s.I32(localActor) && s.I32(master) &&
           s.U8(maxPlayers) && s.U8(open) && s.U8(visible) && s.Table(props) &&
           s.List(lobbyKeys, lim.maxLobbyKeys, [&](std::string& k) { return s.Str(k, lim.maxKey); }) &&
           s.List(players, 0xFF, [&](PlayerEntry& p) { return p.Serialize(s, lim); }) &&
           s.Str(rejoinToken, lim.maxToken);
  }
};

struct PlayerEntered {
  static constexpr Msg kKind = Msg::PlayerEntered;
  PlayerEntry player;
  template <class S>
  bool Serialize(S& s, const WireLimits& lim) {
    return player.Serialize(s, lim);
  }
};

struct PlayerLeft {
  static constexpr Msg kKind = Msg::PlayerLeft;
  std::int32_t actor = 0;
  std::uint8_t inactive = 0;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.I32(actor) && s.U8(inactive);
  }
};

struct MasterChanged {
  static constexpr Msg kKind = Msg::MasterChanged;
  std::int32_t actor = 0;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.I32(actor);
  }
};

struct RoomFlagsChanged {
  static constexpr Msg kKind = Msg::RoomFlagsChanged;
  std::uint8_t open = 0, visible = 0;
  template <class S>
  bool Serialize(S& s, const WireLimits&) {
    return s.U8(open) && s.U8(visible);
  }
};

// Has no body, so the kind alone carries the meaning. Read still demands the end of the body, and
// a single extra byte makes it fail. Measure returns 0 for it, the same value it gives for a
// message that cannot be encoded.
struct LeftRoom {
  static constexpr Msg kKind = Msg::LeftRoom;
  template <class S>
  bool Serialize(S&, const WireLimits&) {
    return true;
  }
};

}  // namespace rooms::msg
