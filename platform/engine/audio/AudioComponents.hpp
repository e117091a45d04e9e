#pragma once

namespace engine {

// Registers the audio components by name, for templates and scenes; see
// RegisterAnimationComponents. The audio system calls it too.
void RegisterAudioComponents();

}  // namespace engine
