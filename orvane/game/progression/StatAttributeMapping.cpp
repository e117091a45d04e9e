/*
 * Holds just the ENGINE_TYPE entries for the mapping row and its asset.
 */
#include "orvane/game/progression/StatAttributeMapping.hpp"

namespace orvane::gralmok {

ENGINE_TYPE(StatAttributeMappingData);
ENGINE_TYPE(StatAttributeMapping);

}  // namespace orvane::gralmok
