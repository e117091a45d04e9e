#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

class GameplayConfig : public engine::Asset {
 public:
  // Percent of maximum health (0 to 100) given back on a respawn.
  float RespawnRegeneration() const { return respawnRegeneration; }

  float respawnRegeneration = 50.0f;

  ENGINE_FIELDS(GameplayConfig, respawnRegeneration)
};

}  // namespace orvane::gralmok
