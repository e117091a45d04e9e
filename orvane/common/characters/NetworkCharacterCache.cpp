/*
 * Holds the type line of NetworkCharacterCache, whose ownership check is inline.
 */
#include "orvane/common/characters/NetworkCharacterCache.hpp"

namespace orvane::common {

ENGINE_TYPE(NetworkCharacterCache);

}  // namespace orvane::common
