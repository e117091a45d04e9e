#pragma once
#include <memory>
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/audio/AudioGroup.hpp"
#include "orvane/common/characters/CharacterAnimationThresholds.hpp"
#include "orvane/common/characters/CharacterMeasurements.hpp"
#include "orvane/common/characters/CharacterSoundProperties.hpp"

namespace orvane::common {

// What makes a generic character one kind of animal: its name, the model
// built under it, its sounds, sizes and animation thresholds. Changes made
// through the setters are announced. Copies share the name, model and sound
// group and own their records.
class SpecificCharacterData : public engine::Asset {
 public:
  SpecificCharacterData() = default;
  // A new asset (no resource path: it is not the stored one) with the
  // source's data; subscribers of the source are not copied.
  SpecificCharacterData(const SpecificCharacterData& o)
      : Asset(),
        displayName(o.displayName),
        characterModel(o.characterModel),
        sounds(o.sounds),
        measurements(o.measurements),
        animationThresholds(o.animationThresholds),
        soundProperties(o.soundProperties) {}
  SpecificCharacterData& operator=(const SpecificCharacterData& o) {
    displayName = o.displayName;
    characterModel = o.characterModel;
    sounds = o.sounds;
    measurements = o.measurements;
    animationThresholds = o.animationThresholds;
    soundProperties = o.soundProperties;
    return *this;
  }

  virtual std::shared_ptr<SpecificCharacterData> Clone() const {
    return std::make_shared<SpecificCharacterData>(*this);
  }

  const std::string& DisplayName() const { return displayName; }
  void SetDisplayName(std::string name) {
    displayName = std::move(name);
    NotifyDataChanged();
  }
  const engine::AssetRef<engine::Template>& CharacterModel() const { return characterModel; }
  void SetCharacterModel(engine::AssetRef<engine::Template> model) {
    characterModel = std::move(model);
    NotifyDataChanged();
  }

  const engine::AssetRef<AudioGroup>& Sounds() const { return sounds; }
  void SetSounds(engine::AssetRef<AudioGroup> group) { Set(sounds, std::move(group)); }
  const CharacterMeasurements& Measurements() const { return measurements; }
  void SetMeasurements(const CharacterMeasurements& m) { Set(measurements, m); }
  const CharacterAnimationThresholds& AnimationThresholds() const { return animationThresholds; }
  void SetAnimationThresholds(const CharacterAnimationThresholds& t) { Set(animationThresholds, t); }
  const CharacterSoundProperties& SoundProperties() const { return soundProperties; }
  void SetSoundProperties(const CharacterSoundProperties& p) { Set(soundProperties, p); }

  engine::Callbacks<> OnCharacterDataChange;

  std::string displayName;
  engine::AssetRef<engine::Template> characterModel;
  engine::AssetRef<AudioGroup> sounds;
  CharacterMeasurements measurements;
  CharacterAnimationThresholds animationThresholds;
  CharacterSoundProperties soundProperties;

 protected:
  void NotifyDataChanged() {
    if (!OnCharacterDataChange.Empty()) OnCharacterDataChange.Invoke();
  }

 private:
  template <class F, class V>
  void Set(F& field, V&& value) {
    field = std::forward<V>(value);
    NotifyDataChanged();
  }

  ENGINE_FIELDS(SpecificCharacterData, displayName, characterModel, sounds, measurements, animationThresholds,
                soundProperties)
};

}  // namespace orvane::common
