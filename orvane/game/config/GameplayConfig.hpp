#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/config/AutoAttackMode.hpp"

namespace orvane::gralmok {

class GameplayConfig : public engine::Asset {
 public:
  // Percent of maximum health (0 to 100) given back on a respawn.
  float RespawnRegeneration() const { return respawnRegeneration; }

  AutoAttackMode GetAutoAttackMode() const { return autoAttackMode; }
  // The mode as its number; any number is taken as it is.
  int AutoAttackMode_Parsable() const { return static_cast<int>(autoAttackMode); }
  void SetAutoAttackMode_Parsable(int value) { autoAttackMode = static_cast<AutoAttackMode>(value); }

  float respawnRegeneration = 50.0f;
  AutoAttackMode autoAttackMode = AutoAttackMode::SingleHit;

  // The members this carries in the cloud documents, in their order.

  static const common::DocumentFields<GameplayConfig>& Document();

  ENGINE_FIELDS(GameplayConfig, respawnRegeneration, autoAttackMode)
};

}  // namespace orvane::gralmok
