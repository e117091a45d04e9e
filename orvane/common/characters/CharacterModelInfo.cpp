/*
 * Expands the engine's type macro for the model's component once.
 */
#include "orvane/common/characters/CharacterModelInfo.hpp"

namespace orvane::common {

ENGINE_TYPE(CharacterModelInfo);

}  // namespace orvane::common
