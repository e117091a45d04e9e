/*
 * Holds the type line of SpecificNPCData, whose copying and setters are inline.
 */
#include "orvane/common/characters/SpecificNPCData.hpp"

namespace orvane::common {

ENGINE_TYPE(SpecificNPCData);

}  // namespace orvane::common
