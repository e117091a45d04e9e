#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeInt.hpp"
#include "orvane/common/values/SafeIntCodec.hpp"

namespace orvane::gralmok {

// The levels of a player's four attributes, unclamped: their limits are
// configuration that the purchases enforce.
struct AttributesStorage {
  int Health() const { return health.Value(); }
  void SetHealth(int v) { health.SetValue(v); }
  int Damage() const { return damage.Value(); }
  void SetDamage(int v) { damage.SetValue(v); }
  int Defence() const { return defence.Value(); }
  void SetDefence(int v) { defence.SetValue(v); }
  int Speed() const { return speed.Value(); }
  void SetSpeed(int v) { speed.SetValue(v); }

  common::SafeInt health{1};
  common::SafeInt damage{1};
  common::SafeInt defence{1};
  common::SafeInt speed{1};

  ENGINE_FIELDS(AttributesStorage, health, damage, defence, speed)
};

}  // namespace orvane::gralmok
