/*
 * Sends typed lines as a remote call on a networked view held here, and filters the incoming ones
 * before they reach the chat display. The view is attached in OnEnable or, if there was no room
 * client yet, by OnFrame; a view that has a client counts as attached, and sending and receiving
 * both test for that. A sender's own line is not shown when sent but when it comes back, through
 * the same checks as anyone else's.
 */
#include "orvane/network/NetworkChatManager.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/network/ChatController.hpp"
#include "orvane/network/ChatSeams.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/RoomClient.hpp"
#include "text/Utf8.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkChatManager);
ENGINE_TYPE(NetworkChatManager);

void NetworkChatManager::OnEnable() {
  if (rooms::RoomClient* client = rooms::RoomClient::Find()) AttachChatView(*client);
}

void NetworkChatManager::OnDisable() {
  // The handler captures `this`, so it is taken off before the view leaves the client, and also
  // when there is no client to leave.
  chatView_.RemoveRpc(kDisplayChatMessage);
  if (rooms::RoomClient* client = chatView_.Client()) client->UnregisterView(chatView_);
}

void NetworkChatManager::OnFrame() {
  if (chatView_.Client() || chatViewId == 0) return;
  if (rooms::RoomClient* client = rooms::RoomClient::Find()) AttachChatView(*client);
}

void NetworkChatManager::AttachChatView(rooms::RoomClient& client) {
  // Makes a repeated call harmless: the handler is added and the view registered once per
  // attachment.
  if (chatViewId == 0 || chatView_.Client()) return;
  // Id, group and handler are in place before RegisterView, so the client gets a view that can
  // already answer calls.
  chatView_.SetViewId(chatViewId);
  chatView_.SetGroup(0);
  chatView_.AddRpc(std::string(kDisplayChatMessage),
                   [this](const rooms::Value::Array& args, const rooms::MessageInfo& info) {
                     DisplayChatMessage(args, info);
                   });
  client.RegisterView(chatView_);
}

void NetworkChatManager::SendChatMessage(const std::string& text) {
  logging::Info("network", "SendChatMessage");
  if (!HasChatView()) {
    logging::Error("network", "the chat's networked view is missing: the line is not sent");
    return;
  }
  chatView_.Rpc(
      kDisplayChatMessage, rooms::RpcTarget::AllViaServer,
      {rooms::Value(static_cast<std::int32_t>(chatView_.Client()->LocalActor())), rooms::Value(text)});
}

void NetworkChatManager::DisplayChatMessage(const rooms::Value::Array& args, const rooms::MessageInfo& info) {
  // Both pointers stay null unless there are exactly two values, which also keeps the indexing in
  // range; one test below then covers count and kinds.
  const std::int32_t* actor = args.size() == 2 ? args[0].As<std::int32_t>() : nullptr;
  const std::string* text = args.size() == 2 ? args[1].As<std::string>() : nullptr;
  if (!actor || !text) {
    logging::Warn("network",
                  "DisplayChatMessage from actor {}: expected (int, string), got {} values; dropped",
                  info.sender, args.size());
    return;
  }
  // A line names the participant who relayed it; one naming another would
  // show under a borrowed name.
  if (*actor != info.sender) {
    logging::Warn("network", "DisplayChatMessage from actor {} claims actor {}; dropped", info.sender,
                  *actor);
    return;
  }
  const rooms::RoomClient* client = chatView_.Client();
  const rooms::Player* sender = client ? client->FindPlayer(*actor) : nullptr;
  if (!sender) return;  // left the room before the line arrived
  const gralmok::Team team = TeamProperty::GetTeam(sender);
  // `client` cannot be null here, since `sender` was found through it. The team is compared on the
  // receiving side because the call goes to everyone.
  if (team != TeamProperty::GetTeam(client->LocalPlayer())) return;
  IChatLines* lines = common::Seam<IChatLines>::Current();
  if (!lines) return;
  // The receiver cuts by its own limit, so a line from a device that allowed more is still
  // shortened here.
  const int limit = ChatController::hasInstance() ? ChatController::Instance()->CharacterLimit()
                                                  : IChatLineInput::kDefaultCharacterLimit;
  lines->SendChatData(sender->nickname, text::Utf8Prefix(*text, limit), team);
}

}  // namespace orvane::network
