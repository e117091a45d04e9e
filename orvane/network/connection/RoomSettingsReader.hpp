#pragma once
#include "orvane/game/config/GameMode.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"
#include "rooms/Room.hpp"

namespace orvane::network {

// Reads the settings a room was created with: its game mode ("C0") and its
// room difficulty ("C1", -1 for a mode without difficulties).
class RoomSettingsReader {
 public:
  // none for an absent room or one without an int "C0".
  static gralmok::GameMode GetGameMode(const rooms::Room* room);
  // The difficulty of the room's mode and the current region whose id "C1"
  // holds, from the room difficulties in use; null for an absent room, one
  // without an int "C1", or an id no difficulty of that list has.
  static const gralmok::RoomDifficulty* GetRoomDifficulty(const rooms::Room* room);
};

}  // namespace orvane::network
