#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/Team.hpp"
#include "orvane/game/ui/ChatView.hpp"
#include "orvane/network/ChatSeams.hpp"
#include "text/BadWordFilter.hpp"

namespace orvane::gralmok {

// Where a received chat line becomes a coloured line of the chat view: the
// sender's name shortened, bad words masked, names coloured by team in
// player-against-player rooms.
class ChatMediator : public common::SingletonBehaviour<ChatMediator>, public network::IChatLines {
 public:
  ChatMediator() = default;
  ChatMediator(const ChatMediator& o)
      : SingletonBehaviour(o),
        redTeamColor(o.redTeamColor),
        blueTeamColor(o.blueTeamColor),
        defaultNameColor(o.defaultNameColor),
        messageColor(o.messageColor),
        chat(o.chat) {}
  ChatMediator& operator=(const ChatMediator& o) {
    redTeamColor = o.redTeamColor;
    blueTeamColor = o.blueTeamColor;
    defaultNameColor = o.defaultNameColor;
    messageColor = o.messageColor;
    chat = o.chat;
    return *this;
  }

  void OnCreate() override;

  void SendChatData(std::string_view playerName, std::string_view message, Team team) override;
  std::string FilterBadWords(std::string_view text) const { return filter_.ReplaceAll(text); }
  // Names past 10 text units keep 7 and end in "...: "; others end in ": ".
  static std::string PreparePlayerName(std::string_view name);

  std::string redTeamColor = "f80707";
  std::string blueTeamColor = "00aeff";
  std::string defaultNameColor = "00ff60";
  std::string messageColor = "fff8e3";
  engine::Ref<ChatView> chat;

 private:
  text::BadWordFilter filter_;

  ENGINE_FIELDS(ChatMediator, redTeamColor, blueTeamColor, defaultNameColor, messageColor, chat)
};

}  // namespace orvane::gralmok
