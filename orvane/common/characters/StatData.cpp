/*
 * Holds the type line of StatData, whose members are inline.
 */
#include "orvane/common/characters/StatData.hpp"

namespace orvane::common {

ENGINE_TYPE(StatData);

}  // namespace orvane::common
