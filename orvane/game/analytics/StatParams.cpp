/*
 * Registers StatParams as an engine type; its behaviour is inline in the class.
 */
#include "orvane/game/analytics/StatParams.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(StatParams);

}  // namespace orvane::gralmok
