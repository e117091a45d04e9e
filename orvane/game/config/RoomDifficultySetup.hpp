#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/DocumentFields.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"

namespace orvane::gralmok {

// The default set of room difficulties, one list per mode; part of the
// global configuration.
class RoomDifficultySetup : public engine::Asset {
 public:
  static constexpr const char* PATH = "Configs/RoomDifficulty/RoomDifficultySetup";

  std::vector<RoomDifficulty> huntingModeRoomDifficulties;  // coop
  std::vector<RoomDifficulty> pvpModeRoomDifficulties;

  std::vector<RoomDifficulty>& HuntingModeRoomDifficulties() { return huntingModeRoomDifficulties; }
  std::vector<RoomDifficulty>& PvpModeRoomDifficulties() { return pvpModeRoomDifficulties; }

  static const common::DocumentFields<RoomDifficultySetup>& Document();

  ENGINE_FIELDS(RoomDifficultySetup, huntingModeRoomDifficulties, pvpModeRoomDifficulties)
};

}  // namespace orvane::gralmok
