/*
 * Holds the engine type registration of PlayerSetup, whose methods are inline.
 */
#include "orvane/game/progression/PlayerSetup.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(PlayerSetup);

}  // namespace orvane::gralmok
