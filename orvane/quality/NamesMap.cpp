/*
 * Applies the engine's type macro to NamesMap and holds no logic.
 */
#include "orvane/quality/NamesMap.hpp"

namespace orvane::quality {

ENGINE_TYPE(NamesMap);

}  // namespace orvane::quality
