/*
 * Holds the type macro for RestorePartialHealthCommand, whose behaviour is inline.
 */
#include "orvane/game/fighting/RestorePartialHealthCommand.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(RestorePartialHealthCommand);

}  // namespace orvane::gralmok
