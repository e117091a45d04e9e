/*
 * Plays a character's roam sounds at random pauses. The initializer's callback delivers the data,
 * whose sounds, pause limits, volume and distance are copied here, and copied again whenever the
 * data changes. OnFrame counts a timer down, and PlayRoamSound plays and sets it again.
 */
#include "orvane/common/characters/CharacterSounds.hpp"

#include "engine/core/World.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"

namespace orvane::common {

ENGINE_COMPONENT(CharacterSounds);
ENGINE_TYPE(CharacterSounds);

float CharacterSounds::DrawPause() {
  // Scales linearly between the limits: a random value of 0.5 with 10 and 20 gives 15 seconds.
  return minRoamInterval + GetWorld().GetRandom().Value() * (maxRoamInterval - minRoamInterval);
}

void CharacterSounds::OnCreate() {
  roamInterval_ = DrawPause();
  // Starts partway into a pause so that characters created together do not call in unison. Later
  // data does not redraw this first wait.
  roamTimer_ = GetWorld().GetRandom().Value() * roamInterval_;
}

void CharacterSounds::OnEnable() {
  initializer_ = GetComponent<CharacterInitializer>();
  if (CharacterInitializer* initializer = initializer_.Get())
    initializedId_ = initializer->OnCharacterInitialized.Add(this, &CharacterSounds::SetCharacterData);
}

void CharacterSounds::OnDisable() {
  if (CharacterInitializer* initializer = initializer_.Get())
    initializer->OnCharacterInitialized.Remove(initializedId_);
  if (characterData_) characterData_->OnCharacterDataChange.Remove(changeId_);
  initializedId_ = changeId_ = 0;
}

void CharacterSounds::SetCharacterData(const std::shared_ptr<SpecificCharacterData>& data) {
  if (!data) return;
  if (characterData_) characterData_->OnCharacterDataChange.Remove(changeId_);
  characterData_ = data;
  changeId_ = data->OnCharacterDataChange.Add(this, &CharacterSounds::OnCharacterDataChanged);
  ApplySoundProperties();
}

void CharacterSounds::ApplySoundProperties() {
  roamSounds = characterData_->Sounds();
  const CharacterSoundProperties& p = characterData_->SoundProperties();
  minRoamInterval = p.MinRoamPlaybackRate;
  maxRoamInterval = p.MaxRoamPlaybackRate;
  // Without an audio source the sounds and pause limits above still take effect.
  if (engine::AudioSource* source = characterAudioSource.Get()) {
    source->SetVolume(p.Volume);
    source->maxDistance = p.SpreadDistance;
  }
}

void CharacterSounds::OnFrame() {
  const AudioGroup* group = roamSounds.Get();
  // Without a group the timer stands still.
  if (!group) return;
  roamTimer_ -= GetWorld().GetTime().deltaTime;
  if (roamTimer_ > 0.0f) return;
  PlayRoamSound(*group);
}

void CharacterSounds::PlayRoamSound(const AudioGroup& group) {
  const std::shared_ptr<engine::AudioClip> clip =
      SoundManager::Instance()->PlayGroup(&group, characterAudioSource.Get(), AudioType::SOUND, -1.0f);
  // Adding the clip's length makes the pause start after the sound: 3 seconds plus a pause of 12
  // waits 15. With no clip the pause alone applies, which avoids a new try every frame.
  roamInterval_ = (clip ? clip->length : 0.0f) + DrawPause();
  roamTimer_ = roamInterval_;
}

}  // namespace orvane::common
