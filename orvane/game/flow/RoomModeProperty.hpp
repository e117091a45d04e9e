#pragma once
#include <string_view>

#include "orvane/game/config/GameMode.hpp"

namespace rooms {
struct Room;
}

namespace orvane::gralmok {

// The room's game mode as the room carries it, under "GM". This client only
// reads it; the mode the room search filters on ("C0") is another entry.
class RoomModeProperty {
 public:
  static constexpr std::string_view kKey = "GM";
  // none for a missing room, a missing entry, or a value that is not a mode.
  static GameMode GetRoomMode(const rooms::Room* room);
};

}  // namespace orvane::gralmok
