#pragma once
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/RoomDifficultySingleModeSetup.hpp"

namespace orvane::gralmok {

// The numbered sets of room difficulties per mode; a set's number is its
// position in its list, from 0.
class RoomDifficultySetupHolder : public engine::Asset {
 public:
  static constexpr const char* PATH = "Configs/RoomDifficulty/RoomDifficultySetupHolder";

  std::vector<engine::AssetRef<RoomDifficultySingleModeSetup>> coopRoomDifficultySetups;
  std::vector<engine::AssetRef<RoomDifficultySingleModeSetup>> pvpRoomDifficultySetups;

  ENGINE_FIELDS(RoomDifficultySetupHolder, coopRoomDifficultySetups, pvpRoomDifficultySetups)
};

}  // namespace orvane::gralmok
