/*
 * Registers both audio components; calling the empty function makes the linker keep this unit.
 */
#include "engine/audio/AudioComponents.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"

namespace engine {

ENGINE_COMPONENT(AudioSource);
ENGINE_COMPONENT(AudioListener);

void RegisterAudioComponents() {}

}  // namespace engine
