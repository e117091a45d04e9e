/*
 * Holds the ENGINE_TYPE line of SpawnElementData, a struct without functions.
 */
#include "orvane/game/animals/SpawnElementData.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(SpawnElementData);

}  // namespace orvane::gralmok
