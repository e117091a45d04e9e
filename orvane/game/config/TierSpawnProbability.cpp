/*
 * Holds the engine type entry for a tier and its share.
 */
#include "orvane/game/config/TierSpawnProbability.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(TierSpawnProbability);

}  // namespace orvane::gralmok
