#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/ui/ChatWindowAnimator.hpp"
#include "orvane/game/ui/ObjectSwitch.hpp"
#include "orvane/game/ui/UIAnimator.hpp"
#include "orvane/network/ChatSeams.hpp"

namespace orvane::gralmok {

// The chat panel: the window standing at its place or slid down, the object
// switch that follows every finished slide, and the send button, locked by
// the chat controller while it spaces out sends. The window operations are
// bound to the panel's controls.
class ChatCanvasController : public engine::Component, public network::IChatSendButton {
 public:
  ChatCanvasController() = default;
  ChatCanvasController(const ChatCanvasController& o)
      : Component(o),
        chatWindow(o.chatWindow),
        chatKeyboard(o.chatKeyboard),
        objectSwitch(o.objectSwitch),
        sendButton(o.sendButton),
        windowToggleButton(o.windowToggleButton),
        isWindowShown(o.isWindowShown) {}
  ChatCanvasController& operator=(const ChatCanvasController&) = delete;

  void OnEnable() override;
  void OnDisable() override;

  void SwitchChatWindowState();
  void ShowChatWindow() {
    if (!isWindowShown) SwitchChatWindowState();
  }
  void HideChatWindow(bool hide) {
    if (isWindowShown && hide) SwitchChatWindowState();
  }

  void DisableSendButton() override { SetSendButtonInteractable(false); }
  void EnableSendButton() override { SetSendButtonInteractable(true); }

  engine::Ref<ChatWindowAnimator> chatWindow;
  engine::Ref<UIAnimator> chatKeyboard;
  engine::Ref<ObjectSwitch> objectSwitch;
  engine::Ref<engine::ui::Button> sendButton;
  // Slides the window down or back up.
  engine::Ref<engine::ui::Button> windowToggleButton;
  // True at, or on the way to, the default position.
  bool isWindowShown = true;

 private:
  void SetSendButtonInteractable(bool interactable);

  engine::CallbackId switchListener_ = 0;
  engine::Ref<ChatWindowAnimator> listenedWindow_;
  engine::Ref<engine::ui::Button> boundToggle_;

  ENGINE_FIELDS(ChatCanvasController, chatWindow, chatKeyboard, objectSwitch, sendButton, windowToggleButton,
                isWindowShown)
};

}  // namespace orvane::gralmok
