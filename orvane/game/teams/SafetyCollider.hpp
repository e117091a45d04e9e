#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/LayerSet.hpp"
#include "engine/physics/ContactHandler.hpp"

namespace orvane::gralmok {

// A trigger volume that sends a character of this phone that falls into it
// back to its team's spawn place.
class SafetyCollider : public engine::Component, public engine::ContactHandler {
 public:
  bool IsInTriggerLayers(const engine::Object& object) const;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::LayerSet triggerLayers;

  ENGINE_FIELDS(SafetyCollider, triggerLayers)
};

}  // namespace orvane::gralmok
