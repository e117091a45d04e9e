/*
 * Holds the type macro for RestoreLifeCommand, whose behaviour is inline in its class.
 */
#include "orvane/game/fighting/RestoreLifeCommand.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RestoreLifeCommand);

}  // namespace orvane::gralmok
