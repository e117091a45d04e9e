/*
 * Applies guiMode once, on creation; without a canvas holder it only warns, and the keyboard keeps
 * its buttons even when guiMode is on.
 */
#include "orvane/game/ui/GUIOffSwitch.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GUIOffSwitch);
ENGINE_TYPE(GUIOffSwitch);

void GUIOffSwitch::OnCreate() {
  engine::Object* holder = canvasHolder.Get();
  if (!holder) {
    logging::Warn("ui", "GUI canvas holder reference not setuped properly!");
    return;
  }
  holder->SetActive(guiMode);
  if (!guiMode) return;
  if (common::KeyboardInputReceiver* keys = inputReciever.Get()) keys->WipeButtons();
}

}  // namespace orvane::gralmok
