/*
 * Turns the sound manager's listener off on enable and the same one back on at disable.
 */
#include "orvane/common/audio/AudioListenerManager.hpp"

#include "orvane/common/audio/SoundManager.hpp"

namespace orvane::common {

ENGINE_COMPONENT(AudioListenerManager);
ENGINE_TYPE(AudioListenerManager);

void AudioListenerManager::OnEnable() {
  // Remembered so that OnDisable acts on this listener even if the manager's field changes
  // meanwhile.
  replacedListener_ = SoundManager::Instance()->audioListener;
  if (engine::AudioListener* listener = replacedListener_.Get()) listener->SetEnabled(false);
}

void AudioListenerManager::OnDisable() {
  if (engine::AudioListener* listener = replacedListener_.Get()) listener->SetEnabled(true);
}

}  // namespace orvane::common
