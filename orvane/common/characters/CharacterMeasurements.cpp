/*
 * Expands the engine's type macro for the measurements in one source file.
 */
#include "orvane/common/characters/CharacterMeasurements.hpp"

namespace orvane::common {

ENGINE_TYPE(CharacterMeasurements);

}  // namespace orvane::common
