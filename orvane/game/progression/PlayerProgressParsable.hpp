/*
 * Ties an id to a progress and a setup, both held by value, so edits through the accessors land in
 * this entry.
 */
#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "orvane/game/progression/PlayerProgress.hpp"
#include "orvane/game/progression/PlayerSetup.hpp"

namespace orvane::gralmok {

// A player's progress and setup under the player's id.
struct PlayerProgressParsable {
  static constexpr const char* DEFAULT_PLAYER_ID = "default";

  const std::string& PlayerID() const { return playerID; }
  PlayerProgress& Progress() { return progress; }
  PlayerSetup& Setup() { return setup; }

  // GetOrCreate replaces this initial id right after appending an entry.
  std::string playerID = DEFAULT_PLAYER_ID;
  PlayerProgress progress;
  PlayerSetup setup;

  ENGINE_FIELDS(PlayerProgressParsable, playerID, progress, setup)
};

}  // namespace orvane::gralmok
