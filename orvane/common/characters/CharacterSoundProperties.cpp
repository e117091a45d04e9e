/*
 * Expands the engine's type macro for the sound properties once.
 */
#include "orvane/common/characters/CharacterSoundProperties.hpp"

namespace orvane::common {

ENGINE_TYPE(CharacterSoundProperties);

}  // namespace orvane::common
