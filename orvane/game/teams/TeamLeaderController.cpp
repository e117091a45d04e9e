/*
 * Elects a leader per team on the master client and mirrors the result on every client. A change
 * of teams or scores runs ElectLeaders, which writes through PublishLeader to the room properties
 * but leaves leaderIds_ alone, so the master too waits for the room's report. That report leads to
 * ReadLeader, the one place that updates leaderIds_ and raises LeaderChanged. The getters answer
 * from this local copy.
 */
#include "orvane/game/teams/TeamLeaderController.hpp"

#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/teams/ScoreComparer.hpp"
#include "orvane/game/teams/ScoreManager.hpp"
#include "orvane/game/teams/TeamManager.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TeamLeaderController);

namespace {
constexpr Team kLeaderTeams[] = {Team::red, Team::blue};
}

int TeamLeaderController::GetLeaderID(Team team) const {
  return team == Team::none ? -1 : leaderIds_[static_cast<std::size_t>(team)];
}

common::CharacterCache* TeamLeaderController::GetLeader(Team team) const {
  const int id = GetLeaderID(team);
  return id < 0 ? nullptr : network::CharacterIdLookup::FindByActorNumber(id);
}

bool TeamLeaderController::IsLeader(common::CharacterCache* character, Team team) const {
  const int id = GetLeaderID(team);
  // Without the test of id, an owner lookup that itself gave -1 would match a team that has no
  // leader.
  return character && id >= 0 && character->IsPlayer() &&
         network::CharacterIdLookup::GetOwnerActorNumber(character) == id;
}

std::string TeamLeaderController::GetLeaderPropertyKey(Team team) {
  std::string key(LeaderPropertyPrefix);
  key += engine::EnumName(team);
  return key;
}

void TeamLeaderController::ElectLeaders() {
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client || !client->InRoom() || !client->IsMasterClient()) return;
  for (const auto& [team, members] : TeamManager::Instance()->Teams()) {
    const rooms::Player* best = nullptr;
    // The search starts from null, so ScoreComparer has to accept a null first argument. The
    // candidate takes over on a result of 1 or more; a result of 0 keeps the earlier member.
    for (const rooms::Player* candidate : members)
      if (ScoreComparer::Compare(best, candidate) >= 1) best = candidate;
    PublishLeader(team, best ? best->actorNumber : -1);
  }
}

void TeamLeaderController::PublishLeader(Team team, int playerId) {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (team == Team::none || !client || !client->InRoom() || !client->IsMasterClient()) return;
  // Spares a write when the leader is unchanged. The comparison is with the value last read from
  // the room, so another election before the report arrives sends the same write again.
  if (playerId == GetLeaderID(team)) return;
  const std::string key = GetLeaderPropertyKey(team);
  rooms::PropertyTable values;
  values.Set(key, rooms::Value(static_cast<std::int32_t>(playerId)));
  if (client->CurrentRoom()->properties.Contains(key)) {
    // With 3 as the known leader and 5 elected, 5 is sent with 3 expected. A key the room does not
    // hold yet has no earlier value to check, hence the plain write below.
    rooms::PropertyTable expected;
    expected.Set(key, rooms::Value(static_cast<std::int32_t>(GetLeaderID(team))));
    client->SetRoomProperties(values, &expected);
  } else {
    client->SetRoomProperties(values);
  }
}

void TeamLeaderController::HandleRoomPropertiesChanged(const rooms::PropertyTable& changed) {
  // One matching key is enough, as ReadLeaders goes through both teams and ReadLeader passes over
  // an unchanged one.
  for (const auto& entry : changed)
    if (entry.key.starts_with(LeaderPropertyPrefix)) {
      ReadLeaders();
      return;
    }
}

void TeamLeaderController::ReadLeaders() {
  for (Team team : kLeaderTeams) ReadLeader(team);
}

void TeamLeaderController::ReadLeader(Team team) {
  const rooms::RoomClient* client = rooms::RoomClient::Find();
  const rooms::Room* room = client ? client->CurrentRoom() : nullptr;
  if (!room) return;
  const std::string key = GetLeaderPropertyKey(team);
  const rooms::Value* stored = room->properties.Find(key);
  if (!stored) return;
  const std::int32_t* id = stored->As<std::int32_t>();
  if (!id) {
    logging::Warn("teams", "room property {} is not a whole number; no leader read", key);
    return;
  }
  int& known = leaderIds_[static_cast<std::size_t>(team)];
  if (*id == known) return;
  // Stored before the callbacks run, because GetLeader looks up the stored id, both for the
  // argument here and for listeners that ask.
  known = *id;
  if (!LeaderChanged.Empty()) LeaderChanged.Invoke(team, GetLeader(team));
}

void TeamLeaderController::OnEnable() {
  TeamManager::Instance()->TeamsChanged.Add(this, &TeamLeaderController::OnTeamsChanged);
  ScoreManager::Instance()->ScoresChanged.Add(this, &TeamLeaderController::OnScoresChanged);
  network::NetworkCallbacks::Instance()->RoomPropertiesChanged.Add(
      this, &TeamLeaderController::HandleRoomPropertiesChanged);
  // Leaders already in the room's properties may bring no further report, so they are read once on
  // enabling.
  ReadLeaders();
}

void TeamLeaderController::OnDisable() {
  if (TeamManager::hasInstance()) TeamManager::Instance()->TeamsChanged.RemoveOwner(this);
  if (ScoreManager::hasInstance()) ScoreManager::Instance()->ScoresChanged.RemoveOwner(this);
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->RoomPropertiesChanged.RemoveOwner(this);
}

}  // namespace orvane::gralmok
