#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"

namespace orvane::gralmok {

// The default set of room difficulties, one list per mode.
class RoomDifficultySetup : public engine::Asset {
 public:
  static constexpr const char* PATH = "Configs/RoomDifficultySetup";

  std::vector<RoomDifficulty> huntingModeRoomDifficulties;  // coop
  std::vector<RoomDifficulty> pvpModeRoomDifficulties;

  ENGINE_FIELDS(RoomDifficultySetup, huntingModeRoomDifficulties, pvpModeRoomDifficulties)
};

}  // namespace orvane::gralmok
