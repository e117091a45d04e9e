/*
 * Expands ENGINE_TYPE for GralSpecificNPCData, whose methods are all inline in the header.
 */
#include "orvane/game/animals/GralSpecificNPCData.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(GralSpecificNPCData);

}  // namespace orvane::gralmok
