#pragma once
#include <string>
#include <string_view>

#include "engine/core/Callbacks.hpp"
#include "orvane/game/config/Team.hpp"

namespace orvane::network {

// What the chat transport asks of the interface around it. The keyboard and
// the send button are set on the chat controller in the scene
// (common::InterfaceReference); the chat view is provided by the interface
// layer through a Seam.

// The keyboard line the player types into.
class IChatLineInput {
 public:
  static constexpr int kDefaultCharacterLimit = 30;
  virtual ~IChatLineInput() = default;
  // Raised with the typed line when the player sends it.
  virtual engine::Callbacks<const std::string&>& SubmitEvent() = 0;
  // The most characters a typed line holds.
  virtual int CharacterLimit() const = 0;
};

// The chat panel's send button, locked while sending is spaced out.
class IChatSendButton {
 public:
  virtual ~IChatSendButton() = default;
  virtual void DisableSendButton() = 0;
  virtual void EnableSendButton() = 0;
};

// The chat view's writer of one received line.
class IChatLines {
 public:
  virtual ~IChatLines() = default;
  virtual void SendChatData(std::string_view senderName, std::string_view text, gralmok::Team team) = 0;
};

}  // namespace orvane::network
