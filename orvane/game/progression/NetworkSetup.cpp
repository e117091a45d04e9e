/*
 * Holds just the ENGINE_TYPE line of the region record, without logic.
 */
#include "orvane/game/progression/NetworkSetup.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(NetworkSetup);

}  // namespace orvane::gralmok
