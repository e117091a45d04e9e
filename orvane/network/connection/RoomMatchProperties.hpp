#pragma once
#include <string>

#include "orvane/network/connection/RoomPropertyTable.hpp"

namespace orvane::network {

// The two room properties that make rooms findable, listed in the lobby in
// this order: "C0", the game mode, and "C1", the room difficulty's id (-1
// when the mode has none). Both follow the current game mode, the main
// player's level and the client's current region.
class RoomMatchProperties {
 public:
  static constexpr const char* kGameModeKey = "C0";
  static constexpr const char* kDifficultyKey = "C1";

  // (C0 = mode) AND ((C1 = id) OR ... OR (C1 = -1)), or (C0 = mode) when no
  // difficulty admits the player.
  static std::string BuildJoinFilter();
  static RoomPropertyTable BuildNewRoomProperties();
};

}  // namespace orvane::network
