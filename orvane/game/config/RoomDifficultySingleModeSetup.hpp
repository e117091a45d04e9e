#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"

namespace orvane::gralmok {

// One numbered set of room difficulties of one mode.
class RoomDifficultySingleModeSetup : public engine::Asset {
 public:
  std::vector<RoomDifficulty> roomDifficulties;

  std::vector<RoomDifficulty>& RoomDifficulties() { return roomDifficulties; }

  ENGINE_FIELDS(RoomDifficultySingleModeSetup, roomDifficulties)
};

}  // namespace orvane::gralmok
