#pragma once
#include <string_view>
#include <vector>

#include "engine/data/Fields.hpp"
#include "orvane/game/progression/PlayerProgressParsable.hpp"

namespace orvane::gralmok {

// The save's progression entries by player id; the local player's is
// "default". Reading never fails: a missing entry is appended.
struct PlayerProgressParsableHolder {
  PlayerProgressParsable& operator[](std::string_view playerID) { return GetOrCreate(playerID); }
  // The first entry of that id (exact comparison), appended new when missing.
  PlayerProgressParsable& GetOrCreate(std::string_view playerID);
  PlayerProgressParsable& DefaultProgress() { return GetOrCreate(PlayerProgressParsable::DEFAULT_PLAYER_ID); }

  std::vector<PlayerProgressParsable> playersProgressionList;

  ENGINE_FIELDS(PlayerProgressParsableHolder, playersProgressionList)
};

}  // namespace orvane::gralmok
