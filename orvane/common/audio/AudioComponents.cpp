/*
 * Runs the engine's audio registration, then asks for the component type of five sound classes and
 * drops the results, since the request itself matters: a program that names none of these classes
 * still finds them by name.
 */
#include "orvane/common/audio/AudioComponents.hpp"

#include "engine/audio/AudioComponents.hpp"
#include "orvane/common/audio/AudioListenerManager.hpp"
#include "orvane/common/audio/MusicManager.hpp"
#include "orvane/common/audio/SimpleSoundPlayer.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/audio/SoundOnClick.hpp"

namespace orvane::common {

void EnsureAudioComponents() {
  engine::RegisterAudioComponents();
  (void)engine::ComponentType::Of<SoundManager>();
  (void)engine::ComponentType::Of<MusicManager>();
  (void)engine::ComponentType::Of<SoundOnClick>();
  (void)engine::ComponentType::Of<SimpleSoundPlayer>();
  (void)engine::ComponentType::Of<AudioListenerManager>();
}

}  // namespace orvane::common
