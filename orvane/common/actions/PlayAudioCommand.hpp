#pragma once
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "orvane/common/actions/Command.hpp"
#include "orvane/common/audio/AudioType.hpp"

namespace orvane::common {

// Plays one clip (its own, or one named in the sound map), maybe, on the
// target's own voice or on a positional source of its own at a handle, for
// the clip's length: the reset stops it (and takes the positional source
// away).
class PlayAudioCommand : public Command {
 public:
  PlayAudioCommand() = default;
  // Settings only: a copy plays nothing yet.
  PlayAudioCommand(const PlayAudioCommand& o)
      : Command(o),
        useAudioClip(o.useAudioClip),
        audioClip(o.audioClip),
        soundName(o.soundName),
        audioType(o.audioType),
        playOnCharacter(o.playOnCharacter),
        handle(o.handle),
        maxDistance(o.maxDistance),
        spatial(o.spatial),
        chance(o.chance) {}
  PlayAudioCommand& operator=(const PlayAudioCommand&) = delete;

  // The clip's length; 0 without a clip.
  float Duration() const override;
  engine::AudioSource* AudioSource() const { return audioSource_.Get(); }

  bool useAudioClip = true;
  engine::AssetRef<engine::AudioClip> audioClip;
  std::string soundName;
  AudioType audioType = AudioType::SOUND;
  bool playOnCharacter = false;
  HandleType handle = HandleType::Center;
  float maxDistance = 50.0f;
  bool spatial = true;
  float chance = 1.0f;

 protected:
  void OnExecute(const ActionParamsPtr& params) override;
  void OnStopAndReset() override;

 private:
  const engine::AssetRef<engine::AudioClip>& GetAudioClip() const;

  engine::Ref<engine::AudioSource> audioSource_;

  ENGINE_FIELDS_WITH_BASE(PlayAudioCommand, Command, useAudioClip, audioClip, soundName, audioType,
                          playOnCharacter, handle, maxDistance, spatial, chance)
};

}  // namespace orvane::common
