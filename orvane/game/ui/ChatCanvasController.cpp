/*
 * Slides the chat window down or back up on each toggle click and advances the object switch when
 * a slide finishes. OnEnable remembers the button and window it hooked, so OnDisable unhooks
 * exactly those even if the public references have changed since.
 */
#include "orvane/game/ui/ChatCanvasController.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ChatCanvasController);
ENGINE_TYPE(ChatCanvasController);

void ChatCanvasController::OnEnable() {
  if (engine::ui::Button* toggle = windowToggleButton.Get()) {
    toggle->onClick.Add(this, &ChatCanvasController::SwitchChatWindowState);
    boundToggle_ = toggle;
  }
  ChatWindowAnimator* window = chatWindow.Get();
  ObjectSwitch* objects = objectSwitch.Get();
  if (!window || !objects) return;
  // The owner of this callback is the ObjectSwitch, not this controller, so it is removed by the
  // returned id rather than with RemoveOwner(this).
  switchListener_ = window->onAnimationFinished.Add(objects, &ObjectSwitch::SwitchNext);
  listenedWindow_ = window;
}

void ChatCanvasController::OnDisable() {
  if (engine::ui::Button* toggle = boundToggle_.Get()) toggle->onClick.RemoveOwner(this);
  boundToggle_.Reset();
  // The window may have gone first, at the end of a scene.
  if (ChatWindowAnimator* window = listenedWindow_.Get()) window->onAnimationFinished.Remove(switchListener_);
  switchListener_ = 0;
  listenedWindow_.Reset();
}

void ChatCanvasController::SwitchChatWindowState() {
  const bool wasShown = isWindowShown;
  // Flips when the slide starts, so a click in mid-slide sends the window back the other way. It
  // flips even when there is no window to move.
  isWindowShown = !isWindowShown;
  ChatWindowAnimator* window = chatWindow.Get();
  if (!window) return;
  if (wasShown)
    window->AnimateToBottom();
  else
    window->AnimateToDefault();
}

void ChatCanvasController::SetSendButtonInteractable(bool interactable) {
  if (engine::ui::Button* button = sendButton.Get()) button->interactable = interactable;
}

}  // namespace orvane::gralmok
