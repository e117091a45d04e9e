/*
 * Expands ENGINE_TYPE for GralNPCCustomData, whose methods are all inline in the header.
 */
#include "orvane/game/animals/GralNPCCustomData.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GralNPCCustomData);

}  // namespace orvane::gralmok
