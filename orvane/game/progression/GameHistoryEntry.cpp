/*
 * Holds only the engine's type registration for the history entry.
 */
#include "orvane/game/progression/GameHistoryEntry.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GameHistoryEntry);

}  // namespace orvane::gralmok
