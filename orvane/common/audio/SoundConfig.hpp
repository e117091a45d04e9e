/*
 * Sound data that MusicManager and SoundManager fetch through CommonDataHolder and cache.
 */
#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/audio/AudioGroup.hpp"
#include "orvane/common/audio/GUISoundType.hpp"

namespace orvane::common {

// Ties a sound kind to its clip. The first entry of a kind wins, so later duplicates are not
// played.
struct GUISound {
  GUISoundType soundType = GUISoundType::Button1;
  engine::AssetRef<engine::AudioClip> audioClip;
  ENGINE_FIELDS(GUISound, soundType, audioClip)
};

// The game's music, ambience and interface sounds.
class SoundConfig : public engine::Asset {
 public:
  engine::AssetRef<engine::AudioClip> menuMusic;
  // The menu music fades out on scene load only if this holds clips.
  engine::AssetRef<AudioGroup> gameplayMusic;
  // Looped by SoundManager::playAmbient.
  engine::AssetRef<engine::AudioClip> environmentAmbient;
  std::vector<GUISound> guiSounds;

  ENGINE_FIELDS(SoundConfig, menuMusic, gameplayMusic, environmentAmbient, guiSounds)
};

}  // namespace orvane::common
