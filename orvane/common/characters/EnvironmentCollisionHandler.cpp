/*
 * Watches the character's trigger contacts and switches its footsteps to water sounds on entering
 * a water collider and back on leaving. Contacts on other layers are ignored.
 */
#include "orvane/common/characters/EnvironmentCollisionHandler.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"

namespace orvane::common {

ENGINE_COMPONENT(EnvironmentCollisionHandler);
ENGINE_TYPE(EnvironmentCollisionHandler);

bool EnvironmentCollisionHandler::IsWater(const engine::Collider& other) const {
  // Compares the layer's name, so renaming that layer in the project would silence the water
  // steps.
  return GetWorld().Objects().LayerName(other.GetObject().Layer()) == kWaterLayer;
}

// Keeps the first controller found. Until there is one, each call searches again and may return
// null, which callers must check.
FootstepsController* EnvironmentCollisionHandler::Footsteps() {
  // The footsteps sit on the model, which is built after the template.
  if (!footstepsController.Get()) footstepsController = GetComponentInChildren<FootstepsController>();
  return footstepsController.Get();
}

void EnvironmentCollisionHandler::OnTriggerEnter(engine::Collider& other) {
  if (!IsWater(other)) return;
  if (FootstepsController* footsteps = Footsteps()) footsteps->setInWater(true);
}

void EnvironmentCollisionHandler::OnTriggerExit(engine::Collider& other) {
  if (!IsWater(other)) return;
  if (FootstepsController* footsteps = Footsteps()) footsteps->setInWater(false);
}

}  // namespace orvane::common
