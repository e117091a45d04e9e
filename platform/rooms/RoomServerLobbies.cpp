// Lobbies, the room lists they send, and random matchmaking.
#include <algorithm>
#include <random>
#include <string_view>
#include <unordered_map>

#include "log/Log.hpp"
#include "rooms/ErrorCode.hpp"
#include "rooms/LobbyFilter.hpp"
#include "rooms/Printable.hpp"
#include "rooms/RoomServer.hpp"
#include "rooms/RoomServerInternal.hpp"

namespace rooms {

using protocol::Msg;
using serverdetail::Key;

// Creates lobbies on demand, sends their room lists and matches random joins to rooms. A random
// join is searched for at once, then either enters a room, is parked in waitingJoins_ while a
// fitting room may be about to appear, or is answered with no match. That answer is noted in
// noMatchTold_, which lets later joins to the same lobby wait for the room the refused peer may
// now make. ServeWaitingJoins settles the parked joins, and a lobby's dirty flag has SendRoomLists
// send its members a fresh list.
RoomServer::Lobby& RoomServer::LobbyFor(const std::string& version, const std::string& name,
                                        protocol::LobbyType type) {
  // The version is part of the key, so peers of different versions never share a lobby; an empty
  // name and "default" give the same one.
  const std::string key = Key(version, name.empty() ? std::string("default") : name);
  auto it = lobbies_.find(key);
  // An existing lobby keeps the type it was made with, whatever type is asked for now.
  if (it != lobbies_.end()) return *it->second;
  auto l = std::make_unique<Lobby>();
  l->key = key;
  l->name = name.empty() ? "default" : name;
  l->type = type;
  // Taken before the move: the Lobby stays at its address when its unique_ptr goes into the map,
  // so this reference and the peers' raw pointers hold until the entry is erased.
  Lobby& ref = *l;
  lobbies_[key] = std::move(l);
  return ref;
}

void RoomServer::LeaveLobby(Peer& peer) {
  if (!peer.lobby) return;
  auto& m = peer.lobby->members;
  m.erase(std::remove(m.begin(), m.end(), peer.id), m.end());
  // The peer's pointer is cleared before the lobby may be freed, so it cannot dangle. After the
  // call below, left may no longer exist.
  Lobby& left = *peer.lobby;
  peer.lobby = nullptr;
  FreeLobbyIfUnused(left);
}

void RoomServer::FreeLobbyIfUnused(Lobby& lobby) {
  // Lobbies come into being by name on any request; kept once empty, one
  // peer naming new ones would grow the server without bound.
  if (lobby.rooms.empty() && lobby.members.empty()) lobbies_.erase(lobby.key);
}

// Returns false only when the message cannot be read; a refusal is answered and counts as handled.
bool RoomServer::OnJoinLobby(Peer& peer, ByteReader& r) {
  msg::JoinLobby m;
  if (!Read(r, m)) return false;
  if (peer.room) {
    SendOpFailed(peer, Msg::JoinLobby, ErrorCode::kNotAllowedNow, "in a room");
    return true;
  }
  // Leaving comes before the lookup. A lone member rejoining its own roomless lobby frees it here,
  // and a reference fetched earlier would dangle.
  LeaveLobby(peer);
  Lobby& lobby = LobbyFor(peer.version, m.lobby, m.type);
  peer.lobby = &lobby;
  lobby.members.push_back(peer.id);
  // Both messages go into one buffer and one send, so the joiner has a list without waiting for
  // the next interval.
  scratch_.clear();
  msg::Write(scratch_, msg::LobbyJoined{lobby.name}, codec_);
  WriteRoomList(lobby, scratch_);
  SendBytes(peer, Channel::Reliable, scratch_.data(), scratch_.size());
  return true;
}

// Answered with LobbyLeft even when the peer was in no lobby.
bool RoomServer::OnLeaveLobby(Peer& peer, ByteReader& r) {
  msg::LeaveLobby m;
  if (!Read(r, m)) return false;
  LeaveLobby(peer);
  Send(peer, Channel::Reliable, msg::LobbyLeft{});
  return true;
}

bool RoomServer::OnJoinRandom(Peer& peer, ByteReader& r) {
  msg::JoinRandom m;
  if (!Read(r, m)) return false;
  if (peer.room) {
    SendOpFailed(peer, Msg::JoinRandom, ErrorCode::kNotAllowedNow, "already in a room");
    return true;
  }
  std::string error;
  LobbyFilter::Limits limits;
  limits.maxLength = def_.wire.maxFilter;
  std::optional<LobbyFilter> filter = LobbyFilter::Parse(m.filter, limits, &error);
  if (!filter) {
    LogRefusal("peer {} sent a lobby filter that does not parse: {}", peer.id, Printable{error});
    SendOpFailed(peer, Msg::JoinRandom, ErrorCode::kInvalidArguments, "bad filter: " + error);
    return true;
  }
  const std::string lobbyKey = Key(peer.version, m.lobby.empty() ? std::string("default") : m.lobby);
  // A second random join from the same peer replaces the one that waits.
  std::erase_if(waitingJoins_, [&](const auto& w) { return w->peer == peer.id; });
  // The join gets its own copy of the key, since lobbyKey is needed again below. Its deadline is
  // fixed here and does not move when the join is parked again.
  auto join = std::make_unique<RandomJoin>(
      RandomJoin{peer.id, transport_->AddressOf(peer.id), lobbyKey, std::move(*filter), m.expectedMaxPlayers,
                 m.mode, std::move(m.playerProps), transport_->Now() + def_.joinRandomWait});
  if (TryRandomJoin(peer, *join)) return true;
  // The order matters: making a place can turn another waiting join away, which is only worth
  // doing when this one has something to wait for.
  if (RoomOnItsWay(peer, *join) && MakeWaitingPlace(*join)) {
    stats_.joinsWaited++;
    waitingJoins_.push_back(std::move(join));
    return true;
  }
  AnswerNoMatch(peer, lobbyKey);
  return true;
}

// Puts the peer in a fitting room and returns true, or returns false with the join untouched. The
// player properties are moved out only on success, so a waiting join can be tried again.
bool RoomServer::TryRandomJoin(Peer& peer, RandomJoin& join) {
  std::vector<Room*> candidates;
  // Every room looked at costs the filter's terms; past the cap the search
  // stops with what it has, so that no request can stall the server.
  const std::size_t perRoom = std::max<std::size_t>(1, join.filter.Terms());
  std::size_t work = 0;
  auto it = lobbies_.find(join.lobbyKey);
  if (it != lobbies_.end()) {
    for (Room* room : it->second->rooms) {
      work += perRoom;
      if (work > def_.maxJoinRandomWork) {
        stats_.joinSearchesCut++;
        // The room that broke the cap was not examined, hence the minus one: with 3 terms and a
        // cap of 10, work reaches 12 at the fourth room, and 12 / 3 - 1 reports 3.
        LogRefusal("random join of peer {} stopped after {} rooms: work cap reached", peer.id,
                   work / perRoom - 1);
        break;
      }
      if (!room->open || !room->visible) continue;
      // Inactive actors count too, so a seat kept for a returning player is not given away.
      if (static_cast<int>(room->actors.size()) >= room->maxPlayers) continue;
      if (join.expectedMaxPlayers != 0 && room->maxPlayers != join.expectedMaxPlayers) continue;
      bool self = false;
      // A room that already holds this user id, active or not, is passed over.
      for (const Actor& a : room->actors) self |= a.userId == peer.userId;
      if (self) continue;
      if (!join.filter.Matches(room->lobbyProps)) continue;
      candidates.push_back(room);
      if (join.mode == protocol::Matchmaking::FillRoom) break;  // the first fit is the one taken
    }
  }
  if (candidates.empty()) return false;
  Room* chosen = candidates.front();
  switch (join.mode) {
    case protocol::Matchmaking::FillRoom:
      break;
    case protocol::Matchmaking::Serial:
      // The cursor belongs to the lobby and runs on across requests; the modulo fits it to this
      // search's candidates. At 4 with three candidates it picks index 1 and moves to 5.
      chosen = candidates[it->second->serialCursor++ % candidates.size()];
      break;
    case protocol::Matchmaking::Random:
      chosen = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(rng_)];
      break;
  }
  EnterRoom(peer, *chosen, std::move(join.playerProps), false, {});
  return true;
}

// Tells whether waiting makes sense: either another peer was recently told there is no match in
// this lobby and is still roomless, or a fitting room exists that has not opened yet. A wait of
// zero or less turns waiting off.
bool RoomServer::RoomOnItsWay(const Peer& peer, const RandomJoin& join) const {
  if (def_.joinRandomWait <= 0) return false;
  const double now = transport_->Now();
  for (const NoMatchTold& told : noMatchTold_) {
    // The peer's own record is skipped, or it would wait for itself.
    if (told.peer == peer.id || told.lobbyKey != join.lobbyKey || now - told.at > def_.joinRandomWait)
      continue;
    // Still making its room: connected, and in none yet.
    auto p = peers_.find(told.peer);
    if (p != peers_.end() && !p->second->room) return true;
  }
  auto it = lobbies_.find(join.lobbyKey);
  if (it == lobbies_.end()) return false;
  // Bounded as the search is: past the cap, nothing is on its way.
  const std::size_t perRoom = std::max<std::size_t>(1, join.filter.Terms());
  std::size_t work = 0;
  for (const Room* room : it->second->rooms) {
    if ((work += perRoom) > def_.maxJoinRandomWork) return false;
    // A room that has opened before is not on its way: the search has already judged it, and if
    // closed now it was closed on purpose or by its state.
    if (room->everOpen || !room->visible || now - room->createdAt > def_.joinRandomWait) continue;
    if (static_cast<int>(room->actors.size()) >= room->maxPlayers) continue;
    if (join.expectedMaxPlayers != 0 && room->maxPlayers != join.expectedMaxPlayers) continue;
    if (join.filter.Matches(room->lobbyProps)) return true;
  }
  return false;
}

void RoomServer::AnswerNoMatch(Peer& peer, const std::string& lobbyKey) {
  const double now = transport_->Now();
  // Drops expired records along with this peer's earlier one, so a peer has at most one.
  std::erase_if(noMatchTold_,
                [&](const NoMatchTold& t) { return t.peer == peer.id || now - t.at > def_.joinRandomWait; });
  if (def_.joinRandomWait > 0) noMatchTold_.push_back({peer.id, lobbyKey, now});
  SendOpFailed(peer, Msg::JoinRandom, ErrorCode::kNoMatchFound, "No match found");
}

bool RoomServer::MakeWaitingPlace(const RandomJoin& join) {
  if (waitingJoins_.size() < def_.maxWaitingJoins) return true;
  // Reached with no joins only when the limit is zero; max_element below needs at least one share.
  if (waitingJoins_.empty()) return false;
  // Who holds the places, by lobby and by address (at most a few hundred).
  std::unordered_map<std::string_view, std::size_t> byLobby;
  std::unordered_map<std::uint32_t, std::size_t> byAddress;
  for (const auto& w : waitingJoins_) {
    ++byLobby[w->lobbyKey];
    ++byAddress[w->address];
  }
  // The newest join of the share that holds the most gives way, when that
  // share is larger than the newcomer's would be with the place.
  const auto giveWay = [&](const auto& shares, const auto& own, const auto& ofShare) {
    auto most = std::max_element(shares.begin(), shares.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto mine = shares.find(own);
    const std::size_t held = mine == shares.end() ? 0 : mine->second;
    // The one added is the newcomer itself. A share of 5 gives way to a newcomer holding 3, which
    // makes it 4 and 4, but not to one holding 4, as that would only swap the imbalance.
    if (most->second <= held + 1) return false;
    const auto key = most->first;
    for (auto it = waitingJoins_.end(); it != waitingJoins_.begin();) {
      --it;
      if (ofShare(**it) != key) continue;
      // Kept alive past the erase, because the answer still needs its peer and lobby key, and key
      // may view that same string.
      const std::unique_ptr<RandomJoin> out = std::move(*it);
      waitingJoins_.erase(it);
      if (Peer* p = FindPeer(out->peer)) AnswerNoMatch(*p, out->lobbyKey);
      return true;
    }
    return false;
  };
  // The address shares are tried only if no lobby share gave way. A successful first call ends the
  // expression, so the views in byLobby are not used after their join is gone.
  return giveWay(byLobby, std::string_view(join.lobbyKey),
                 [](const RandomJoin& w) { return std::string_view(w.lobbyKey); }) ||
         giveWay(byAddress, join.address, [](const RandomJoin& w) { return w.address; });
}

// With searchAgain, each join is tried against the rooms again and given up early if nothing is on
// its way; without it, only joins past their deadline are answered. Joins whose peer is gone or
// already in a room are dropped silently.
void RoomServer::ServeWaitingJoins(bool searchAgain) {
  if (waitingJoins_.empty()) return;
  const double now = transport_->Now();
  // Taken out first: entering a room or answering may not see the list
  // change under it.
  std::vector<std::unique_ptr<RandomJoin>> waiting = std::move(waitingJoins_);
  waitingJoins_.clear();
  for (auto& join : waiting) {
    Peer* peer = FindPeer(join->peer);
    if (!peer || peer->room) continue;
    if (searchAgain && TryRandomJoin(*peer, *join)) continue;
    // An answer given here is recorded at once, so a later join in this same pass may see that
    // peer as making a room and keep waiting.
    if (now >= join->until || (searchAgain && !RoomOnItsWay(*peer, *join))) {
      AnswerNoMatch(*peer, join->lobbyKey);
      continue;
    }
    waitingJoins_.push_back(std::move(join));
  }
}

// ---------------------------------------------------------------- room lists

void RoomServer::WriteRoomList(Lobby& lobby, std::vector<std::uint8_t>& out) {
  msg::RoomList list;
  // Within one packet: what does not fit is left out rather than the whole
  // list lost (a count, then the entries).
  std::size_t size = 3 + 2;
  for (Room* room : lobby.rooms) {
    if (!room->visible) continue;
    if (list.rooms.size() >= def_.maxRoomListEntries) break;
    msg::RoomListEntry e{room->name, static_cast<std::uint8_t>(room->actors.size()),
                         static_cast<std::uint8_t>(room->maxPlayers), static_cast<std::uint8_t>(room->open),
                         room->lobbyProps};
    const std::size_t entry = msg::Measure(e, codec_);
    // Skips rather than stops, as a smaller entry further on may still fit.
    if (size + entry > protocol::kMaxPacket) continue;
    size += entry;
    list.rooms.push_back(std::move(e));
  }
  msg::Write(out, list, codec_);
}

void RoomServer::SendRoomLists(double now) {
  if (now - lastRoomList_ < def_.roomListInterval) return;
  lastRoomList_ = now;
  for (auto& [key, lobby] : lobbies_) {
    // A lobby without members stays dirty, so its change is not lost for whoever joins before the
    // next round.
    if (!lobby->dirty || lobby->members.empty()) continue;
    lobby->dirty = false;
    scratch2_.clear();
    WriteRoomList(*lobby, scratch2_);
    for (PeerId id : lobby->members)
      if (Peer* p = FindPeer(id)) SendBytes(*p, Channel::Reliable, scratch2_.data(), scratch2_.size());
  }
}

}  // namespace rooms
