#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/values/SafeFloat.hpp"
#include "orvane/common/values/SafeFloatCodec.hpp"

namespace orvane::gralmok {

class PlayerGlobalConfig : public engine::Asset {
 public:
  // The multiplier of a critical hit.
  float CriticalBaseDamage() const { return criticalDamageBase.Value(); }

  common::SafeFloat criticalDamageBase{2.0f};

  ENGINE_FIELDS(PlayerGlobalConfig, criticalDamageBase)
};

}  // namespace orvane::gralmok
