/*
 * Holds just the engine type macro; the accessors are inline.
 */
#include "orvane/common/presentation/NamesMap.hpp"

namespace orvane::quality {

ENGINE_TYPE(NamesMap);

}  // namespace orvane::quality
