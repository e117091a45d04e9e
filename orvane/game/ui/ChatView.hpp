#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Color.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// The recent chat and game-feed lines on the gameplay screen, in a fixed set
// of text slots: slot 0 holds the oldest line. A new line takes the next free
// slot or, when all are full, pushes every line one slot down and the oldest
// out. Thirty seconds after the last new line the lines start ageing away,
// one per tick of a 30-second rhythm that runs from the view's creation.
class ChatView : public engine::Component {
 public:
  ChatView() = default;
  ChatView(const ChatView& o) : Component(o), chatLines(o.chatLines) {}
  ChatView& operator=(const ChatView& o) {
    chatLines = o.chatLines;
    return *this;
  }

  static constexpr float kLineLifetime = 30.0f;

  // A name, a message and a suffix, each in its colour and in the slot's own
  // font size, joined with nothing between them; the name and the suffix are
  // bold, the message when `boldMessage`. The texts go in as given: a caller
  // escapes what a player typed.
  void Addtext(std::string_view name, const engine::Color& nameColor, std::string_view message,
               const engine::Color& messageColor, bool boldMessage);
  void Addtext(std::string_view name, const engine::Color& nameColor, std::string_view message,
               const engine::Color& messageColor, bool boldMessage, std::string_view suffix,
               const engine::Color& suffixColor);

  void OnCreate() override;

  std::vector<engine::Ref<engine::ui::Text>> chatLines;
  // The slot of the newest line; -1 while the view is empty.
  int newestLine = -1;
  bool recentlyActive = false;

 private:
  int SlotCount() const { return static_cast<int>(chatLines.size()); }
  void ShiftLinesUp();
  engine::Routine DisableWait();
  engine::Routine MoveTextUp();

  engine::RoutineHandle disableWait_;

  ENGINE_FIELDS(ChatView, chatLines)
};

}  // namespace orvane::gralmok
