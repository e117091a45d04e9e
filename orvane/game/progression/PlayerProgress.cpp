/*
 * Holds the ENGINE_TYPE line for PlayerProgress, declared in the header.
 */
#include "orvane/game/progression/PlayerProgress.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerProgress);

}  // namespace orvane::gralmok
