#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The share of a tier's spawn areas that a room fills.
struct TierSpawnProbability {
  std::int32_t Tier() const { return tier; }
  void SetTier(std::int32_t v) { tier = v; }
  float SpawnProbability() const { return spawnProbability; }
  void SetSpawnProbability(float v) { spawnProbability = v; }

  std::int32_t tier = 0;
  float spawnProbability = 0.0f;

  ENGINE_FIELDS(TierSpawnProbability, tier, spawnProbability)
};

// One room difficulty: which animals a room draws from and how many it puts
// down. Room difficulties come from the configuration; a room names its own.
class RoomDifficulty : public engine::Asset {
 public:
  std::int32_t Id = 0;
  std::string NpcPreset;
  std::int32_t TypesLimit = 0;
  std::vector<TierSpawnProbability> TierSpawnProbabilities;
  float ChampionProbability = 0.0f;
  std::int32_t PlayersWhenMaxProbabilityTier2 = 1;
  std::int32_t PlayersWhenMaxProbabilityTier3 = 1;

  ENGINE_FIELDS(RoomDifficulty, Id, NpcPreset, TypesLimit, TierSpawnProbabilities, ChampionProbability,
                PlayersWhenMaxProbabilityTier2, PlayersWhenMaxProbabilityTier3)
};

}  // namespace orvane::gralmok
