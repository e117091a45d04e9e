/*
 * Reports a listener to its world's AudioSystem as it is switched on and off.
 */
#include "engine/audio/AudioListener.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"

namespace engine {

void AudioListener::OnEnable() {
  AudioSystem& audio = AudioSystem::Of(GetWorld());
  if (audio.Listener() && audio.Listener() != this)
    logging::Debug("audio", "more than one audio listener is on; '{}' is heard from", Name());
  audio.ListenerOn(*this);
}

void AudioListener::OnDisable() {
  // Of would create a system here just to remove from it.
  if (auto* s = GetWorld().FindService<AudioSystem>()) s->ListenerOff(*this);
}

}  // namespace engine
