#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"

namespace orvane::gralmok {

// Sits on customisation's Play button, which it takes at creation.
class CustomizationPlayButtonController : public engine::Component {
 public:
  void OnCreate() override { button = GetComponent<engine::ui::Button>(); }

  // Kept for the callers that switch the button's touches off; touches stay as they are.
  void DisbaleButtonTouches() {}

  engine::Ref<engine::ui::Button> button;

  ENGINE_FIELDS(CustomizationPlayButtonController)
};

}  // namespace orvane::gralmok
