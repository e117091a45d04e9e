#pragma once
#include <string>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/config/TierSpawnProbability.hpp"

namespace orvane::gralmok {

// One room difficulty: which animals a room spawns and how strong their mix
// is, for which levels and regions it is offered, and how likely it is picked.
struct RoomDifficulty {
  static constexpr std::size_t kReservedRegionCount = 9;

  int id = 0;
  bool isEnabled = false;
  // Empty: every region. Exactly kReservedRegionCount entries mark a record
  // kept for players the save-integrity check flags, never offered to others.
  std::vector<std::string> availableRegions;
  float weight = 1.0f;
  int minLevel = 0;
  int maxLevel = 0;
  std::string npcPreset;
  int typesLimit = 0;
  std::vector<TierSpawnProbability> tierSpawnProbabilities;
  float championProbability = 0.0f;
  int playersWhenMaxProbabilityTier2 = 0;
  int playersWhenMaxProbabilityTier3 = 0;

  bool IsReserved() const { return availableRegions.size() == kReservedRegionCount; }
  int Id() const { return id; }
  bool IsEnabled() const { return isEnabled; }
  const std::vector<std::string>& AvailableRegions() const { return availableRegions; }
  float Weight() const { return weight; }
  int MinLevel() const { return minLevel; }
  int MaxLevel() const { return maxLevel; }
  const std::string& NpcPreset() const { return npcPreset; }
  int TypesLimit() const { return typesLimit; }
  const std::vector<TierSpawnProbability>& TierSpawnProbabilities() const { return tierSpawnProbabilities; }
  float ChampionProbability() const { return championProbability; }
  int PlayersWhenMaxProbabilityTier2() const { return playersWhenMaxProbabilityTier2; }
  int PlayersWhenMaxProbabilityTier3() const { return playersWhenMaxProbabilityTier3; }

  static const common::DocumentFields<RoomDifficulty>& Document();

  ENGINE_FIELDS(RoomDifficulty, id, isEnabled, availableRegions, weight, minLevel, maxLevel, npcPreset,
                typesLimit, tierSpawnProbabilities, championProbability, playersWhenMaxProbabilityTier2,
                playersWhenMaxProbabilityTier3)
};

}  // namespace orvane::gralmok
