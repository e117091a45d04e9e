/*
 * Registers the named sound entry and the sound map as engine types.
 */
#include "orvane/common/audio/SoundMap.hpp"

namespace orvane::common {

ENGINE_TYPE(SoundMapping);
ENGINE_TYPE(SoundMap);

}  // namespace orvane::common
