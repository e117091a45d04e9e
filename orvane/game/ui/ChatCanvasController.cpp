#include "orvane/game/ui/ChatCanvasController.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ChatCanvasController);

void ChatCanvasController::SetSendButtonInteractable(bool interactable) {
  if (engine::ui::Button* button = sendButton.Get()) button->interactable = interactable;
}

}  // namespace orvane::gralmok
