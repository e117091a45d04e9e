/*
 * Holds the type line of NPCCustomData, whose accessors and copying are inline.
 */
#include "orvane/common/characters/NPCCustomData.hpp"

namespace orvane::common {

ENGINE_TYPE(NPCCustomData);

}  // namespace orvane::common
