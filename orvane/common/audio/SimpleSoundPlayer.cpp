/*
 * Resolves its source once at creation, then hands the sound name to SoundManager, which finds the
 * clip and plays it. Without a source, playing and stopping do nothing.
 */
#include "orvane/common/audio/SimpleSoundPlayer.hpp"

#include "log/Log.hpp"
#include "orvane/common/audio/SoundManager.hpp"

namespace orvane::common {

ENGINE_COMPONENT(SimpleSoundPlayer);
ENGINE_TYPE(SimpleSoundPlayer);
// OnCreate passes this method to Invoke by name when a delay is set.
ENGINE_METHOD(SimpleSoundPlayer, PlaySound);

void SimpleSoundPlayer::OnCreate() {
  if (!audioSource.Get()) audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource.Get()) {
    logging::Error("sound", "No AudioSource on {} object usins SimpleSoundPlayer", Name());
    return;
  }
  if (!playOnAwake) return;
  if (soundDelay <= 0.0f)
    PlaySound();
  else
    Invoke("PlaySound", soundDelay);
}

void SimpleSoundPlayer::PlaySound() {
  if (engine::AudioSource* source = audioSource.Get())
    SoundManager::Instance()->playCustomSound(soundName, source, isLooped);
}

void SimpleSoundPlayer::StopSound() {
  if (engine::AudioSource* source = audioSource.Get()) SoundManager::Instance()->StopSound(source);
  // Drops a delayed start still pending, which would otherwise play after the stop.
  CancelInvoke();
}

}  // namespace orvane::common
