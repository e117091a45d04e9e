#pragma once
#include <memory>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/audio/AudioGroup.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"

namespace orvane::common {

class CharacterInitializer;

// The character's own audio source (the audio commands play on it) and its
// calls from its sound group at random pauses, as its data sets them.
class CharacterSounds : public engine::Component {
 public:
  CharacterSounds() = default;
  CharacterSounds(const CharacterSounds& o)
      : Component(o),
        characterAudioSource(o.characterAudioSource),
        roamSounds(o.roamSounds),
        minRoamInterval(o.minRoamInterval),
        maxRoamInterval(o.maxRoamInterval) {}
  CharacterSounds& operator=(const CharacterSounds& o) {
    characterAudioSource = o.characterAudioSource;
    roamSounds = o.roamSounds;
    minRoamInterval = o.minRoamInterval;
    maxRoamInterval = o.maxRoamInterval;
    return *this;
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  float RoamTimer() const { return roamTimer_; }

  engine::Ref<engine::AudioSource> characterAudioSource;
  engine::AssetRef<AudioGroup> roamSounds;
  float minRoamInterval = 7.0f;
  float maxRoamInterval = 10.0f;

 private:
  void SetCharacterData(const std::shared_ptr<SpecificCharacterData>& data);
  void OnCharacterDataChanged() { ApplySoundProperties(); }
  void ApplySoundProperties();
  float DrawPause();
  // Out of the frame's way: most frames only count down, and a character
  // without roam sounds not even that.
  [[gnu::noinline]] void PlayRoamSound(const AudioGroup& group);

  float roamTimer_ = 0.0f;
  float roamInterval_ = 0.0f;
  engine::Ref<CharacterInitializer> initializer_;
  engine::CallbackId initializedId_ = 0;
  std::shared_ptr<SpecificCharacterData> characterData_;
  engine::CallbackId changeId_ = 0;

  ENGINE_FIELDS(CharacterSounds, characterAudioSource, roamSounds, minRoamInterval, maxRoamInterval)
};

}  // namespace orvane::common
