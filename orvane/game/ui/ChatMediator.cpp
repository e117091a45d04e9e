/*
 * Composes a received chat line from a name and a message, picks the name's colour from game mode
 * and team, and hands both to the chat view. Static initialisation registers the mediator as
 * provider of network::IChatLines, so the network side can reach SendChatData. Chat lines pass
 * through string buffers shared between calls, so the order in which those are filled matters.
 */
#include "orvane/game/ui/ChatMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/data/BadWordService.hpp"
#include "engine/ui/RichText.hpp"
#include "orvane/common/application/ColorUtils.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "text/Utf8Edit.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ChatMediator);
ENGINE_TYPE(ChatMediator);

namespace {
// The variable exists for the side effect of its initialiser. The lambda looks the mediator up at
// each call, so the caller gets null while there is none.
[[maybe_unused]] const bool kProvided =
    common::Seam<network::IChatLines>::Provide([]() -> network::IChatLines* {
      return ChatMediator::hasInstance() ? ChatMediator::Instance() : nullptr;
    });

GameMode CurrentMode() {
  return GameModeManager::hasInstance() ? GameModeManager::Instance()->gameMode() : GameMode::none;
}
}  // namespace

// The filter is built when the chat appears, not on the first line received.
void ChatMediator::OnCreate() { engine::BadWordService::Of(GetWorld()); }

std::string ChatMediator::FilterBadWords(std::string_view text) const {
  std::string out;
  FilterBadWords(text, out);
  return out;
}

void ChatMediator::FilterBadWords(std::string_view text, std::string& out) const {
  engine::BadWordService::Of(GetWorld()).Filter().ReplaceAll(text, out);
}

std::string ChatMediator::PreparePlayerName(std::string_view name) {
  std::string out;
  AppendPlayerName(name, out);
  return out;
}

void ChatMediator::AppendPlayerName(std::string_view name, std::string& out) {
  // Ten units is also what 7 kept ones and three dots take: "Abcdefghij" gives "Abcdefghij: ", the
  // 11-unit "Abcdefghijk" gives "Abcdefg...: ".
  if (text::Utf16UnitCount(name) <= 10) {
    out.append(name).append(": ");
    return;
  }
  out.append(text::Utf8CutToUtf16Units(name, 7)).append("...: ");
}

void ChatMediator::SendChatData(std::string_view playerName, std::string_view message, Team team) {
  const GameMode mode = CurrentMode();
  const std::string* nameColor = &defaultNameColor;
  // A team other than red or blue keeps the default colour here, unlike in SendFeedData.
  if (mode == GameMode::pvp && team == Team::red) nameColor = &redTeamColor;
  if (mode == GameMode::pvp && team == Team::blue) nameColor = &blueTeamColor;
  if (ChatView* view = chat.Get()) {
    // What players typed is shown as typed: no markup of theirs restyles or
    // hides a line.
    scratch_.clear();
    // Shortening comes before escaping, so the cut counts typed text and cannot split an escape
    // sequence. name_ must be complete before FilterBadWords reuses scratch_ for the message.
    AppendPlayerName(playerName, scratch_);
    name_.clear();
    engine::ui::RichText::AppendEscaped(scratch_, name_);
    FilterBadWords(message, scratch_);
    message_.clear();
    engine::ui::RichText::AppendEscaped(scratch_, message_);
    view->Addtext(name_, common::ColorUtils::FromHex(engine::Color{}, *nameColor), message_,
                  common::ColorUtils::FromHex(engine::Color{}, messageColor), false);
  }
  common::SoundManager::Instance()->playGUISound(common::GUISoundType::Button3);
}

void ChatMediator::SendFeedData(std::string_view playerName, Team team, bool joined) {
  const std::string* nameColor = &defaultNameColor;
  if (CurrentMode() == GameMode::pvp) nameColor = team == Team::blue ? &blueTeamColor : &redTeamColor;
  ChatView* view = chat.Get();
  if (!view) return;
  // Nicknames are chosen by players too.
  view->Addtext(engine::ui::RichText::Escape(playerName),
                common::ColorUtils::FromHex(engine::Color{}, *nameColor),
                joined ? "  joined game" : "  left game",
                common::ColorUtils::FromHex(engine::Color{}, feedTextColor), true);
}

}  // namespace orvane::gralmok
