/*
 * Starts a clip through the SoundManager and remembers the source it plays on in audioSource_,
 * which is how OnStopAndReset knows what to stop. Execution and Duration both pick the clip
 * through GetAudioClip, so they agree on it while the settings stay the same.
 */
#include "orvane/common/actions/PlayAudioCommand.hpp"

#include "engine/core/World.hpp"
#include "orvane/common/actions/SoundChance.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterSounds.hpp"

namespace orvane::common {

ENGINE_COMPONENT(PlayAudioCommand);
ENGINE_TYPE(PlayAudioCommand);

const engine::AssetRef<engine::AudioClip>& PlayAudioCommand::GetAudioClip() const {
  // Returned by reference, so the empty clip has to outlive the call.
  static const engine::AssetRef<engine::AudioClip> kNone;
  if (useAudioClip) return audioClip;
  SoundMap* map = SoundManager::Instance()->Map();
  return map ? map->GetClip(soundName) : kNone;
}

float PlayAudioCommand::Duration() const {
  const engine::AudioClip* clip = GetAudioClip().Get();
  return clip ? clip->length : 0.0f;
}

void PlayAudioCommand::OnExecute(const ActionParamsPtr& params) {
  // Rolled before anything else: a run that loses touches neither the manager nor audioSource_.
  if (!SoundPlaysFor(GetWorld().GetRandom().Value(), chance)) return;
  SoundManager* sounds = SoundManager::Instance();
  if (playOnCharacter) {
    // A target without a voice of its own hears nothing, rather than the
    // manager being handed no source at all.
    CharacterCache* target = params->TargetCache();
    CharacterSounds* voice = target ? target->GetCachedComponent<CharacterSounds>() : nullptr;
    if (!voice) return;
    audioSource_ = voice->characterAudioSource;
    sounds->PlaySound(GetAudioClip(), audioSource_.Get(), audioType, -1, -1.0f, false);
    return;
  }
  audioSource_ = sounds->PlaySound(GetAudioClip(), GetHandle(handle, params.get()), spatial, maxDistance,
                                   audioType, -1, -1.0f, false);
}

void PlayAudioCommand::OnStopAndReset() {
  engine::AudioSource* source = audioSource_.Get();
  // Forgotten before the stop, so a second reset finds no source. With the manager already gone
  // there is nothing to ask.
  audioSource_ = nullptr;
  if (source && SoundManager::hasInstance()) SoundManager::Instance()->StopSound(source);
}

}  // namespace orvane::common
