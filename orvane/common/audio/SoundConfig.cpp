/*
 * Registers the interface sound entry and the sound configuration as engine types.
 */
#include "orvane/common/audio/SoundConfig.hpp"

namespace orvane::common {

ENGINE_TYPE(GUISound);
ENGINE_TYPE(SoundConfig);

}  // namespace orvane::common
