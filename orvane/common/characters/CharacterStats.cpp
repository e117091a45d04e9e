/*
 * Expands the engine's type macro for the stats list once.
 */
#include "orvane/common/characters/CharacterStats.hpp"

namespace orvane::common {

ENGINE_TYPE(CharacterStats);

}  // namespace orvane::common
