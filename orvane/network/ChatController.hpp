#pragma once
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/audio/SoundOnClick.hpp"
#include "orvane/common/core/InterfaceReference.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/network/ChatSeams.hpp"

namespace orvane::network {

// Takes the lines the player submits on the chat keyboard and hands them to
// the network chat manager, spacing sends out: each accepted send locks the
// send button for a delay that doubles while the player keeps sending as
// soon as it unlocks and halves after each pause of more than a second
// (0.5, 2, 3.5, 6.5, 12.5 ... seconds).
class ChatController : public common::SingletonBehaviour<ChatController> {
 public:
  ChatController() = default;
  ChatController(const ChatController& o)
      : SingletonBehaviour(o),
        chatCanvasController(o.chatCanvasController),
        stringBuilder(o.stringBuilder),
        sound(o.sound) {}
  ChatController& operator=(const ChatController& o) {
    chatCanvasController = o.chatCanvasController;
    stringBuilder = o.stringBuilder;
    sound = o.sound;
    return *this;
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Plays the click; while sending is locked, nothing more. An empty line
  // still locks sending.
  void SendChatMessage(const std::string& text);
  bool CanSend() const { return canSend; }
  // The keyboard's line limit, which received lines are cut to as well.
  int CharacterLimit() const;

  engine::Routine EnableSend(float delay);

  common::InterfaceReference<IChatSendButton> chatCanvasController;
  common::InterfaceReference<IChatLineInput> stringBuilder;
  engine::Ref<common::SoundOnClick> sound;

 private:
  float NextSendDelay();

  int spamLevel = 0;
  float lastDelay = 0.0f;
  double lastSendTime = 0.0;  // real time of the last accepted send
  bool canSend = true;
  engine::CallbackId submitListener_ = 0;
  engine::Ref<engine::Component> subscribedTo_;

  ENGINE_FIELDS(ChatController, chatCanvasController, stringBuilder, sound)
};

}  // namespace orvane::network
