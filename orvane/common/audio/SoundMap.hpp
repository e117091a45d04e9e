#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

struct SoundMapping {
  SoundMapping() = default;
  SoundMapping(std::string type, engine::AssetRef<engine::AudioClip> c)
      : soundType(std::move(type)), clip(std::move(c)) {}
  std::string soundType;  // the sound's name
  engine::AssetRef<engine::AudioClip> clip;
  ENGINE_FIELDS(SoundMapping, soundType, clip)
};

// Sounds by name, for scene objects that name what they play.
class SoundMap : public engine::Asset {
 public:
  std::vector<SoundMapping>& Sounds() { return sounds; }
  void SetSounds(std::vector<SoundMapping> s) { sounds = std::move(s); }

  // The clip of the first mapping of exactly that name; an empty reference when none.
  const engine::AssetRef<engine::AudioClip>& GetClip(std::string_view name) const {
    static const engine::AssetRef<engine::AudioClip> kNone;
    for (const SoundMapping& m : sounds)
      if (m.soundType == name) return m.clip;
    return kNone;
  }

  std::vector<SoundMapping> sounds;

  ENGINE_FIELDS(SoundMap, sounds)
};

}  // namespace orvane::common
