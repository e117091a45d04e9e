/*
 * Holds the ENGINE_TYPE line for PlayerProgressParsable, declared in the header.
 */
#include "orvane/game/progression/PlayerProgressParsable.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerProgressParsable);

}  // namespace orvane::gralmok
