#pragma once
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// Plays a named sound of the sound map on a source of its object, at
// creation (after a delay) or when asked.
class SimpleSoundPlayer : public engine::Component {
 public:
  void OnCreate() override;
  void PlaySound();
  void StopSound();

  bool playOnAwake = false;
  float soundDelay = 0.0f;
  bool isLooped = false;
  engine::Ref<engine::AudioSource> audioSource;
  std::string soundName;

  ENGINE_FIELDS(SimpleSoundPlayer, playOnAwake, soundDelay, isLooped, audioSource, soundName)
};

}  // namespace orvane::common
