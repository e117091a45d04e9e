#include "orvane/game/ui/ChatView.hpp"

#include <fmt/format.h>

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ChatView);

void ChatView::Addtext(std::string_view first, std::string_view firstColor, std::string_view second,
                       std::string_view secondColor, bool secondBold) {
  if (lineSlots < 1) return;
  std::string line;
  AppendSegment(line, first, firstColor, true);
  AppendSegment(line, second, secondColor, secondBold);
  while (static_cast<int>(lines_.size()) >= lineSlots) lines_.pop_front();
  lines_.push_back(std::move(line));
}

void ChatView::AppendSegment(std::string& line, std::string_view text, std::string_view color,
                             bool bold) const {
  std::string segment(text);
  if (fontSize >= 1) segment = fmt::format("<size={}>{}</size>", fontSize, segment);
  segment = fmt::format("<color=#{}>{}</color>", color, segment);
  if (bold) segment = fmt::format("<b>{}</b>", segment);
  line += segment;
}

}  // namespace orvane::gralmok
