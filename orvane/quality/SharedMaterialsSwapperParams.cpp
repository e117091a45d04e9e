/*
 * Registers the SharedMaterialsSwapperParams asset type with the engine's type macro.
 */
#include "orvane/quality/SharedMaterialsSwapperParams.hpp"

namespace orvane::quality {

ENGINE_TYPE(SharedMaterialsSwapperParams);

}  // namespace orvane::quality
