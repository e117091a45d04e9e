#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// Interchangeable clips played with one priority: a character's calls, its
// footsteps, its splashes, a playlist.
class AudioGroup : public engine::Asset {
 public:
  // Higher overrides a busy source; -1 always overrides (and is overridden
  // only by -1).
  int Priority = -1;
  // Carried for the authoring tools; no playback applies it.
  float Volume = 1.0f;
  std::vector<engine::AssetRef<engine::AudioClip>> Clips;

  // A clip at a uniformly random index; an empty reference when there are none.
  const engine::AssetRef<engine::AudioClip>& GetRandomClip() const;

  ENGINE_FIELDS(AudioGroup, Priority, Volume, Clips)
};

}  // namespace orvane::common
