#pragma once
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"

namespace orvane::utils {

// One kind of decal of a biome and how many copies a sample gets.
struct Decal {
  const engine::AssetRef<engine::Template>& DecalTemplate() const { return decalTemplate; }
  int MinDecals() const { return minDecals; }
  int MaxDecals() const { return maxDecals; }
  float SpawnProbability() const { return spawnProbability; }

  engine::AssetRef<engine::Template> decalTemplate;
  int minDecals = 0;
  // Excluded from the count drawn, unless it equals minDecals.
  int maxDecals = 10;
  // The chance of the one copy when both counts are 1.
  float spawnProbability = 0.0f;

  ENGINE_FIELDS(Decal, decalTemplate, minDecals, maxDecals, spawnProbability)
};

}  // namespace orvane::utils
