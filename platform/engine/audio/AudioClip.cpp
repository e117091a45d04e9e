#include "engine/audio/AudioClip.hpp"

namespace engine {

ENGINE_TYPE(AudioClip);

}  // namespace engine
