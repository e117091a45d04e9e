#include "GameRoomSession.hpp"

#include "OfflineRoomDifficulty.hpp"
#include "engine/data/Resources.hpp"
#include "log/Log.hpp"
#include "rooms/RoomClient.hpp"

namespace gralmok {

namespace {
orvane::gralmok::RoomPopulation PopulationOf(const orvane::gralmok::RoomDifficulty& d) {
  orvane::gralmok::RoomPopulation p;
  p.difficultyId = d.Id();
  p.npcPreset = d.NpcPreset();
  p.typesLimit = d.TypesLimit();
  for (const orvane::gralmok::TierSpawnProbability& t : d.TierSpawnProbabilities())
    p.tierShares.push_back({t.Tier(), t.SpawnProbability()});
  p.championProbability = d.ChampionProbability();
  p.playersWhenMaxProbabilityTier2 = d.PlayersWhenMaxProbabilityTier2();
  p.playersWhenMaxProbabilityTier3 = d.PlayersWhenMaxProbabilityTier3();
  return p;
}
}  // namespace

GameRoomSession::GameRoomSession(const rooms::RoomClient* client) : client_(client) {
  if (auto offline = engine::Resources::Load<OfflineRoomDifficulty>(OfflineRoomDifficulty::PATH))
    offlinePopulation_ = PopulationOf(offline->difficulty);
  else
    logging::Error("gralmok", "No offline room difficulty at \"{}\"; offline rooms get no animals.",
                   OfflineRoomDifficulty::PATH);
}

bool GameRoomSession::Online() const { return client_ && client_->InRoom(); }

bool GameRoomSession::IsMasterClient() const { return !Online() || client_->IsMasterClient(); }

const orvane::gralmok::RoomPopulation* GameRoomSession::GetRoomPopulation() const {
  return Online() || !offlinePopulation_ ? nullptr : &*offlinePopulation_;
}

}  // namespace gralmok
