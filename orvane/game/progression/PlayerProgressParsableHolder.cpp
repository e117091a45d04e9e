/*
 * Finds a progression entry by id with a linear scan and appends one when none matches.
 */
#include "orvane/game/progression/PlayerProgressParsableHolder.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerProgressParsableHolder);

PlayerProgressParsable& PlayerProgressParsableHolder::GetOrCreate(std::string_view playerID) {
  for (PlayerProgressParsable& entry : playersProgressionList)
    if (entry.playerID == playerID) return entry;
  // Appending may reallocate the vector, which invalidates references from earlier calls.
  PlayerProgressParsable& added = playersProgressionList.emplace_back();
  added.playerID = std::string(playerID);
  return added;
}

}  // namespace orvane::gralmok
