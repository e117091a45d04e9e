/*
 * Holds the type line of NPCStatConfig, one stat row defined in its header.
 */
#include "orvane/common/characters/NPCStatConfig.hpp"

namespace orvane::common {

ENGINE_TYPE(NPCStatConfig);

}  // namespace orvane::common
