#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"

namespace orvane::gralmok {

// Per tier, the share of its spawn areas that a room fills.
struct TierSpawnProbability {
  int tier = 0;
  float spawnProbability = 0.0f;

  int Tier() const { return tier; }
  float SpawnProbability() const { return spawnProbability; }

  static const common::DocumentFields<TierSpawnProbability>& Document();

  ENGINE_FIELDS(TierSpawnProbability, tier, spawnProbability)
};

}  // namespace orvane::gralmok
