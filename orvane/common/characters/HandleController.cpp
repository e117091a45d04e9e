/*
 * Holds the type line of HandleController, whose lookups are inline in its header.
 */
#include "orvane/common/characters/HandleController.hpp"

namespace orvane::common {

ENGINE_TYPE(HandleController);

}  // namespace orvane::common
