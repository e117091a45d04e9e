#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/physics/ContactHandler.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "orvane/common/characters/FootstepsController.hpp"

namespace orvane::common {

// Tells the footsteps when the character enters and leaves water: a trigger
// on the layer named exactly "Water".
class EnvironmentCollisionHandler : public engine::Component, public engine::ContactHandler {
 public:
  static constexpr std::string_view kWaterLayer = "Water";

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<FootstepsController> footstepsController;
  engine::LayerMask mask = 0;  // carried for the templates, not read

 private:
  bool IsWater(const engine::Collider& other) const;
  FootstepsController* Footsteps();

  ENGINE_FIELDS(EnvironmentCollisionHandler, footstepsController, mask)
};

}  // namespace orvane::common
