#include "orvane/game/ui/ChatMediator.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/data/BadWordService.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/game/flow/GameModeManager.hpp"
#include "orvane/network/connection/Seam.hpp"
#include "text/Utf8.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ChatMediator);

namespace {
[[maybe_unused]] const bool kProvided =
    network::Seam<network::IChatLines>::Provide([]() -> network::IChatLines* {
      return ChatMediator::hasInstance() ? ChatMediator::Instance() : nullptr;
    });

// Bytes of `name` up to `units` text units (16-bit: two for a character past
// U+FFFF), never splitting a character; and whether the whole name fits.
std::size_t CutAtTextUnits(std::string_view name, int units, bool& whole) {
  std::size_t at = 0;
  int used = 0;
  while (at < name.size()) {
    const std::size_t length = text::Utf8CharacterLength(name, at);
    const int cost = length == 4 ? 2 : 1;
    if (used + cost > units) {
      whole = false;
      return at;
    }
    used += cost;
    at += length;
  }
  whole = true;
  return at;
}
}  // namespace

// The filter is built when the chat appears, not on the first line received.
void ChatMediator::OnCreate() { engine::BadWordService::Of(GetWorld()); }

std::string ChatMediator::FilterBadWords(std::string_view text) const {
  return engine::BadWordService::Of(GetWorld()).Filter().ReplaceAll(text);
}

std::string ChatMediator::PreparePlayerName(std::string_view name) {
  bool whole = false;
  CutAtTextUnits(name, 10, whole);
  if (whole) return std::string(name) + ": ";
  return std::string(name.substr(0, CutAtTextUnits(name, 7, whole))) + "...: ";
}

void ChatMediator::SendChatData(std::string_view playerName, std::string_view message, Team team) {
  const GameMode mode =
      GameModeManager::hasInstance() ? GameModeManager::Instance()->gameMode : GameMode::none;
  const std::string* nameColor = &defaultNameColor;
  if (mode == GameMode::pvp && team == Team::red) nameColor = &redTeamColor;
  if (mode == GameMode::pvp && team == Team::blue) nameColor = &blueTeamColor;
  if (ChatView* view = chat.Get())
    view->Addtext(PreparePlayerName(playerName), *nameColor, FilterBadWords(message), messageColor, false);
  common::SoundManager::Instance()->playGUISound(common::GUISoundType::Button3);
}

}  // namespace orvane::gralmok
