/*
 * Expands the engine's type macro for the fixed stats provider.
 */
#include "orvane/common/characters/CharacterStatsProvider.hpp"

namespace orvane::common {

ENGINE_TYPE(CharacterStatsProvider);

}  // namespace orvane::common
