#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/network/ChatSeams.hpp"

namespace orvane::gralmok {

// The chat panel: its send button, locked by the chat controller while it
// spaces out sends.
class ChatCanvasController : public engine::Component, public network::IChatSendButton {
 public:
  ChatCanvasController() = default;
  ChatCanvasController(const ChatCanvasController& o) : Component(o), sendButton(o.sendButton) {}
  ChatCanvasController& operator=(const ChatCanvasController& o) {
    sendButton = o.sendButton;
    return *this;
  }

  void DisableSendButton() override { SetSendButtonInteractable(false); }
  void EnableSendButton() override { SetSendButtonInteractable(true); }

  engine::Ref<engine::ui::Button> sendButton;

 private:
  void SetSendButtonInteractable(bool interactable);

  ENGINE_FIELDS(ChatCanvasController, sendButton)
};

}  // namespace orvane::gralmok
