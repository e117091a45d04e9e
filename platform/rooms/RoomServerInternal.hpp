#pragma once
// The server's own bookkeeping, shared by the files RoomServer is split
// into. Nothing outside the server includes this.
#include <algorithm>
#include <bitset>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "log/Log.hpp"
#include "rooms/LobbyFilter.hpp"
#include "rooms/RoomServer.hpp"

namespace rooms {

struct RoomServer::Peer {
  PeerId id = 0;
  bool hello = false;
  std::string version;
  std::string userId;
  std::string nickname;
  double connectedAt = 0;
  double lastHeard = 0;
  double tokens = 0;
  double tokensAt = 0;
  double byteTokens = 0;
  double byteTokensAt = 0;
  int malformed = 0;
  double malformedSince = 0;
  int strikes = 0;
  double strikesSince = 0;
  bool gone = false;
  Lobby* lobby = nullptr;
  Room* room = nullptr;
  int actor = 0;
  std::size_t keptSeats = 0;  // seats kept for this connection's return
  std::size_t keptBytes = 0;  // and their player properties
  std::vector<std::uint8_t> outReliable;
  std::vector<std::uint8_t> outUnreliable;
  bool toFlush = false;  // listed in the server's toFlush_
};

struct RoomServer::Actor {
  int number = 0;
  PeerId peer = 0;
  bool active = true;
  std::string userId;
  std::string nickname;
  PropertyTable props;
  std::size_t propsBytes = 0;
  double inactiveSince = 0;
  std::bitset<256> groups;
  std::string token;  // proves a rejoin is this player's own
  PeerId keptBy = 0;  // while inactive: the connection that left it
};

struct RoomServer::Room {
  std::string key;
  std::string name;
  std::string version;
  Lobby* lobby = nullptr;
  int maxPlayers = 0;
  bool open = true;
  bool visible = true;
  double playerTtl = 0;
  PropertyTable props;
  std::size_t propsBytes = 0;
  std::vector<std::string> lobbyKeys;
  PropertyTable lobbyProps;
  std::vector<Actor> actors;  // by actor number, ascending
  int nextActor = 1;
  int master = 0;
  double createdAt = 0;
  bool everOpen = false;     // a room made closed is being opened until it first opens
  double dormantSince = -1;  // since when nobody active is in it (-1: someone is)
  std::unordered_map<std::int32_t, int> viewOwners;  // overrides of the default owner

  Actor* FindActor(int n) {
    for (Actor& a : actors)
      if (a.number == n) return &a;
    return nullptr;
  }
  const Actor* FindActor(int n) const {
    for (const Actor& a : actors)
      if (a.number == n) return &a;
    return nullptr;
  }
  Actor* FindActive(int n) {
    Actor* a = FindActor(n);
    return a && a->active ? a : nullptr;
  }
  int ActiveCount() const {
    int n = 0;
    for (const Actor& a : actors) n += a.active ? 1 : 0;
    return n;
  }
};

struct RoomServer::RandomJoin {
  PeerId peer = 0;
  std::uint32_t address = 0;  // the peer's (ServerTransport::AddressOf)
  std::string lobbyKey;
  LobbyFilter filter;
  int expectedMaxPlayers = 0;
  protocol::Matchmaking mode{};
  PropertyTable playerProps;
  double until = 0;  // waits no longer than this
};

struct RoomServer::Lobby {
  std::string key;
  std::string name;
  protocol::LobbyType type = protocol::LobbyType::Default;
  std::vector<Room*> rooms;  // in order of creation
  std::vector<PeerId> members;
  std::size_t serialCursor = 0;
  bool dirty = true;
};

namespace serverdetail {
constexpr const char* kTag = "rooms";
// The ids the server names guests with; no client may claim one.
constexpr std::string_view kGuestIdPrefix = "guest-";

inline std::string Key(const std::string& version, const std::string& name) { return version + '\n' + name; }
}  // namespace serverdetail

template <class... A>
void RoomServer::LogRefusal(fmt::format_string<A...> f, A&&... args) {
  if (!refusalLog_.Allow(transport_->Now())) return;
  if (const std::uint64_t held = refusalLog_.TakeHeld())
    logging::Warn(serverdetail::kTag, "{} more refusal lines held back", held);
  logging::Warn(serverdetail::kTag, f, std::forward<A>(args)...);
}

template <class M>
void RoomServer::Send(Peer& peer, Channel channel, const M& m) {
  scratch_.clear();
  if (msg::Write(scratch_, m, codec_)) SendBytes(peer, channel, scratch_.data(), scratch_.size());
}

template <class Wants>
void RoomServer::SendToActors(const Room& room, int sender, Channel channel, bool useGroups,
                              std::uint8_t group, Wants&& wants) {
  for (const Actor& a : room.actors) {
    if (!a.active) continue;
    const bool self = a.number == sender;
    if (!wants(a, self)) continue;
    if (!self && useGroups && !a.groups.test(group)) continue;
    if (Peer* p = FindPeer(a.peer)) SendBytes(*p, channel, scratch_.data(), scratch_.size());
  }
}

}  // namespace rooms
