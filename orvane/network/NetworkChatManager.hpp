#pragma once
#include <string>
#include <string_view>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "rooms/NetworkView.hpp"
#include "rooms/Value.hpp"

namespace rooms {
class RoomClient;
}

namespace orvane::network {

// Carries chat lines through the room: a sent line goes by the remote call
// "DisplayChatMessage" (sender's actor number, the line as typed) to every
// participant, the sender too, relayed by the server; each device shows the
// lines of its own player's team in the chat view. Players without a team
// chat with everyone else without one.
class NetworkChatManager : public common::SingletonBehaviour<NetworkChatManager> {
 public:
  static constexpr std::string_view kDisplayChatMessage = "DisplayChatMessage";

  NetworkChatManager() = default;
  NetworkChatManager(const NetworkChatManager& o) : SingletonBehaviour(o), chatViewId(o.chatViewId) {}
  NetworkChatManager& operator=(const NetworkChatManager& o) {
    chatViewId = o.chatViewId;
    return *this;
  }

  void OnEnable() override;
  void OnDisable() override;
  // Until the room client is attached to the world, looks for it each frame.
  void OnFrame() override;

  void SendChatMessage(const std::string& text);
  // The receiving side; a line longer than the keyboard allows is cut to it.
  void DisplayChatMessage(const rooms::Value::Array& args, const rooms::MessageInfo& info);

  // The scene's fixed id of the chat's networked view, the same on every
  // phone (1 to 100); 0 leaves the chat without a view. The view is in
  // interest group 0, which every participant receives.
  int chatViewId = 0;

 private:
  bool HasChatView() const { return chatView_.Client() != nullptr && chatView_.ViewId() != 0; }
  void AttachChatView(rooms::RoomClient& client);

  rooms::NetworkView chatView_;

  ENGINE_FIELDS(NetworkChatManager, chatViewId)
};

}  // namespace orvane::network
