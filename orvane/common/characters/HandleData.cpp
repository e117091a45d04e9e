/*
 * Holds the type line of HandleData, a plain pair defined in its header.
 */
#include "orvane/common/characters/HandleData.hpp"

namespace orvane::common {

ENGINE_TYPE(HandleData);

}  // namespace orvane::common
