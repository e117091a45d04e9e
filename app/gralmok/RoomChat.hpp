#pragma once
#include <string>

namespace gralmok {

// What the session says in the room's chat: one line a second after
// gameplay began, naming who plays, and, before it leaves, the lines its
// chat view shows (the other phones' among them).
class RoomChat {
 public:
  explicit RoomChat(std::string speaker) : speaker_(std::move(speaker)) {}

  // Once a frame in the room; `inRoomSeconds` since gameplay began.
  void AfterFrame(double inRoomSeconds);
  void PrintShownLines() const;

 private:
  std::string speaker_;
  bool sent_ = false;
};

}  // namespace gralmok
