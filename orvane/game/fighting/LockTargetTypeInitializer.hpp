#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// Applies the configured automatic-attack mode to the local player's
// character once it is registered.
class LockTargetTypeInitializer : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(common::CharacterCache* player);

  engine::CallbackId registeredId_ = 0;

  ENGINE_FIELDS(LockTargetTypeInitializer)
};

}  // namespace orvane::gralmok
