/*
 * Sends one greeting to the room's chat and later prints the lines the chat view holds, so the
 * output shows what went out and what came in.
 */
#include "RoomChat.hpp"

#include <cstdio>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/ChatView.hpp"
#include "orvane/network/NetworkChatManager.hpp"

namespace gralmok {

void RoomChat::AfterFrame(double inRoomSeconds) {
  // Called each frame; the flag keeps it to one line, sent on the first frame at 1.0 s or later.
  if (sent_ || inRoomSeconds < 1.0) return;
  sent_ = true;
  const std::string line = "hello from " + speaker_;
  orvane::network::NetworkChatManager::Instance()->SendChatMessage(line);
  std::printf("gralmok: chat sent: %s\n", line.c_str());
  std::fflush(stdout);
}

void RoomChat::PrintShownLines() const {
  const auto* view = engine::FindFirst<orvane::gralmok::ChatView>();
  if (!view) {
    std::printf("gralmok: chat: no chat view\n");
    return;
  }
  // Slots without a text object or with an empty text are skipped.
  for (const auto& slot : view->chatLines)
    if (const engine::ui::Text* text = slot.Get(); text && !text->text.empty())
      std::printf("gralmok: chat line: %s\n", text->text.c_str());
  std::fflush(stdout);
}

}  // namespace gralmok
