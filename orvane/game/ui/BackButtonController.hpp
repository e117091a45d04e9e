#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"

namespace orvane::gralmok {

class QueryPopup;

// The quit button of a room: asks "Are you sure you want to quit?" and on
// YES covers the screen with the loading screen and leaves the room; the
// room-left path then takes the player back to customisation.
class BackButtonController : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // The button's click.
  void Back();
  // Null when the popup manager has no query popup to show.
  QueryPopup* ShowQuitQuery();
  void OnQuitConfirmed();
  void OnQuitCancelled();

  engine::Ref<engine::ui::Button> button;

  ENGINE_FIELDS(BackButtonController, button)
};

}  // namespace orvane::gralmok
