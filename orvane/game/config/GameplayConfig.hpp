#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/AutoAttackMode.hpp"

namespace orvane::gralmok {

class GameplayConfig : public engine::Asset {
 public:
  // Percent of maximum health (0 to 100) given back on a respawn.
  float RespawnRegeneration() const { return respawnRegeneration; }

  AutoAttackMode GetAutoAttackMode() const { return autoAttackMode; }

  float respawnRegeneration = 50.0f;
  AutoAttackMode autoAttackMode = AutoAttackMode::Continuous;

  ENGINE_FIELDS(GameplayConfig, respawnRegeneration, autoAttackMode)
};

}  // namespace orvane::gralmok
