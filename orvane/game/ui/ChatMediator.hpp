#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/Team.hpp"
#include "orvane/game/ui/ChatView.hpp"
#include "orvane/network/ChatSeams.hpp"

namespace orvane::gralmok {

// Where a received chat line or a join/leave notice becomes a coloured line
// of the chat view: the sender's name shortened, bad words masked, names
// coloured by team in player-against-player rooms.
class ChatMediator : public common::SingletonBehaviour<ChatMediator>, public network::IChatLines {
 public:
  void OnCreate() override;

  void SendChatData(std::string_view playerName, std::string_view message, Team team) override;
  // "  joined game" or "  left game" after the name as given. In
  // player-against-player rooms a player without team shows in red.
  void SendFeedData(std::string_view playerName, Team team, bool joined);
  // Through the world's shared filter (engine::BadWordService).
  std::string FilterBadWords(std::string_view text) const;
  // The same into out (cleared first).
  void FilterBadWords(std::string_view text, std::string& out) const;
  // Names past 10 text units keep 7 and end in "...: "; others end in ": ".
  static std::string PreparePlayerName(std::string_view name);
  // The same, appended to out.
  static void AppendPlayerName(std::string_view name, std::string& out);

  std::string redTeamColor = "f80707";
  std::string blueTeamColor = "00aeff";
  std::string defaultNameColor = "00ff60";
  std::string messageColor = "fff8e3";
  std::string feedTextColor = "FFC300";
  engine::Ref<ChatView> chat;

 private:
  // A line is composed here: once these have grown, a line allocates nothing.
  std::string scratch_;
  std::string name_;
  std::string message_;

  ENGINE_FIELDS(ChatMediator, redTeamColor, blueTeamColor, defaultNameColor, messageColor, feedTextColor,
                chat)
};

}  // namespace orvane::gralmok
