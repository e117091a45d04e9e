#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/physics/ContactHandler.hpp"

namespace orvane::common {

class Action;

// A trigger volume that runs an action on every object of the listed layers
// that enters it; leaving does nothing.
class ActionTrigger : public engine::Component, public engine::ContactHandler {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  // The action's template by resource path; `actionTemplateObject` serves
  // when it is made in code.
  std::string actionTemplate;
  engine::Ref<Action> actionTemplateObject;
  // The source of every run; unset, the trigger's own object is taken (and kept).
  engine::Ref<engine::Object> actionSource;
  // Bit (1 << layer) per layer that sets the trigger off.
  std::uint32_t triggerLayers = 0xffffffffu;

  ENGINE_FIELDS(ActionTrigger, actionTemplate, actionTemplateObject, actionSource, triggerLayers)
};

}  // namespace orvane::common
