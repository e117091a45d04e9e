#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Toggle.hpp"

namespace orvane::gralmok {

// The heads-up display's buttons.
class PlayerHUDController : public engine::Component {
 public:
  // Wired to a display button: switches the attributes tab on.
  void OpenAttributesTab();

  engine::Ref<engine::ui::Toggle> attributesTabToggle;

  ENGINE_FIELDS(PlayerHUDController, attributesTabToggle)
};

}  // namespace orvane::gralmok
