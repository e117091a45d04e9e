#pragma once
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"

namespace gralmok {

// The room difficulty the client's offline room plays.
class OfflineRoomDifficulty : public engine::Asset {
 public:
  static constexpr const char* PATH = "Configs/OfflineRoomDifficulty";

  orvane::gralmok::RoomDifficulty difficulty;

  ENGINE_FIELDS(OfflineRoomDifficulty, difficulty)
};

}  // namespace gralmok
