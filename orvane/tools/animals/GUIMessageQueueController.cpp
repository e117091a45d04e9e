/*
 * Keeps a set of messages with priorities and shows the one with the lowest number. Each add or
 * remove recomputes the output line, which becomes empty when no message is left.
 */
#include "orvane/tools/animals/GUIMessageQueueController.hpp"

#include <limits>

#include "engine/core/ComponentType.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GUIMessageQueueController);
ENGINE_TYPE(GUIMessageQueueController);

void GUIMessageQueueController::AddMessage(std::string_view message, std::int32_t priority) {
  // Adding a message that is already present keeps its first priority.
  if (messages_.find(message) == messages_.end()) messages_.emplace(std::string(message), priority);
  RefreshOutput();
}

void GUIMessageQueueController::RemoveMessage(std::string_view message) {
  if (auto it = messages_.find(message); it != messages_.end()) messages_.erase(it);
  RefreshOutput();
}

void GUIMessageQueueController::RefreshOutput() {
  engine::ui::Text* line = output.Get();
  if (!line) return;
  const std::string_view top = GetTopMessage();
  if (line->text != top) line->text.assign(top);
}

std::string_view GUIMessageQueueController::GetTopMessage() const {
  std::int32_t best = std::numeric_limits<std::int32_t>::max();
  std::string_view text;
  for (const auto& [message, priority] : messages_) {
    // Lower numbers win: of priorities 5 and 2, the message with 2 is shown. On a tie the one met
    // first stays.
    if (priority < best) {
      best = priority;
      // The view points into the stored message, so it must be used before that message is
      // removed.
      text = message;
    }
  }
  return text;
}

}  // namespace orvane::gralmok
