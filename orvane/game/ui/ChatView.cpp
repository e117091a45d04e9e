/*
 * Writes formatted lines into the text slots and lets them age away through two routines.
 * MoveTextUp ticks from creation on, while Addtext restarts DisableWait with each line; the two
 * meet in recentlyActive, which holds the ageing back. newestLine tells both where the text ends.
 */
#include "orvane/game/ui/ChatView.hpp"

#include "log/Log.hpp"
#include "orvane/game/ui/RichText.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ChatView);
ENGINE_TYPE(ChatView);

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
  // Without stopping the earlier wait, its end would clear recentlyActive less than 30 seconds
  // after this line.
  StopRoutine(disableWait_);
  disableWait_ = StartRoutine(DisableWait());
  // With 5 slots all full, newestLine goes from 4 to 5, is set back to 4, and the shift frees slot
  // 4 for the new line.
  if (newestLine > SlotCount() - 1) {
    newestLine = SlotCount() - 1;
    ShiftLinesUp();
  }
  engine::ui::Text* slot = chatLines[newestLine].Get();
  if (!slot) return;
  const int size = slot->fontSize;
  // Written in place: the slot's text keeps its capacity from line to line.
  std::string& line = slot->text;
  line.clear();
  RichText::AppendFormat(line, name, size, nameColor, true);
  RichText::AppendFormat(line, message, size, messageColor, boldMessage);
  RichText::AppendFormat(line, suffix, size, suffixColor, true);
}

void ChatView::ShiftLinesUp() {
  // Ascending order matters: each slot is read as a source before it is overwritten.
  for (int i = 0; i + 1 < SlotCount(); ++i) {
    engine::ui::Text* to = chatLines[i].Get();
    engine::ui::Text* from = chatLines[i + 1].Get();
    if (!to) continue;
    if (from)
      to->text = from->text;
    else
      to->text.clear();
  }
  // The last slot has no successor to copy from, so a full view would otherwise show its newest
  // line twice.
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
