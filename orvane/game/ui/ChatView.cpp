#include "orvane/game/ui/ChatView.hpp"

#include <string>

#include "log/Log.hpp"
#include "orvane/game/ui/RichText.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ChatView);

namespace {
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}

void ChatView::OnCreate() { StartRoutine(MoveTextUp()); }

void ChatView::Addtext(std::string_view name, const engine::Color& nameColor, std::string_view message,
                       const engine::Color& messageColor, bool boldMessage) {
  Addtext(name, nameColor, message, messageColor, boldMessage, {}, kWhite);
}

void ChatView::Addtext(std::string_view name, const engine::Color& nameColor, std::string_view message,
                       const engine::Color& messageColor, bool boldMessage, std::string_view suffix,
                       const engine::Color& suffixColor) {
  if (chatLines.empty()) {
    logging::Warn("ui", "ChatView {} has no line slots: line dropped", Name());
    return;
  }
  ++newestLine;
  recentlyActive = true;
  StopRoutine(disableWait_);
  disableWait_ = StartRoutine(DisableWait());
  if (newestLine > SlotCount() - 1) {
    newestLine = SlotCount() - 1;
    ShiftLinesUp();
  }
  engine::ui::Text* slot = chatLines[newestLine].Get();
  if (!slot) return;
  const int size = slot->fontSize;
  std::string line = RichText::Format(name, size, nameColor, true);
  line += RichText::Format(message, size, messageColor, boldMessage);
  line += RichText::Format(suffix, size, suffixColor, true);
  slot->text = std::move(line);
}

void ChatView::ShiftLinesUp() {
  for (int i = 0; i + 1 < SlotCount(); ++i) {
    engine::ui::Text* to = chatLines[i].Get();
    engine::ui::Text* from = chatLines[i + 1].Get();
    if (to) to->text = from ? from->text : std::string();
  }
  if (newestLine >= 0)
    if (engine::ui::Text* newest = chatLines[newestLine].Get()) newest->text.clear();
}

engine::Routine ChatView::DisableWait() {
  co_await engine::WaitSeconds{kLineLifetime};
  recentlyActive = false;
}

engine::Routine ChatView::MoveTextUp() {
  for (;;) {
    co_await engine::WaitSeconds{kLineLifetime};
    if (recentlyActive || chatLines.empty()) continue;
    ShiftLinesUp();
    if (newestLine > -1) --newestLine;
  }
}

}  // namespace orvane::gralmok
