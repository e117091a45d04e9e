#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// The in-game chat's lines, newest last: a fixed number of slots, a new line
// pushing the oldest out once they are full.
class ChatView : public engine::Component {
 public:
  ChatView() = default;
  ChatView(const ChatView& o) : Component(o), lineSlots(o.lineSlots), fontSize(o.fontSize) {}
  ChatView& operator=(const ChatView& o) {
    lineSlots = o.lineSlots;
    fontSize = o.fontSize;
    return *this;
  }

  // One line of two segments in rich text, each in its colour (six hex
  // digits), the first bold, the second bold when `secondBold`.
  void Addtext(std::string_view first, std::string_view firstColor, std::string_view second,
               std::string_view secondColor, bool secondBold);

  const std::deque<std::string>& Lines() const { return lines_; }

  int lineSlots = 8;
  int fontSize = 0;  // below 1: the slot's own size

 private:
  void AppendSegment(std::string& line, std::string_view text, std::string_view color, bool bold) const;

  std::deque<std::string> lines_;

  ENGINE_FIELDS(ChatView, lineSlots, fontSize)
};

}  // namespace orvane::gralmok
