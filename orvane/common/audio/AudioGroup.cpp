/*
 * Picks a clip from a group using the world's random generator.
 */
#include "orvane/common/audio/AudioGroup.hpp"

#include "engine/core/World.hpp"

namespace orvane::common {

ENGINE_TYPE(AudioGroup);

const engine::AssetRef<engine::AudioClip>& AudioGroup::GetRandomClip() const {
  static const engine::AssetRef<engine::AudioClip> kNone;
  if (Clips.empty()) return kNone;
  // Three clips need 0 to 2, so Range must exclude its upper bound.
  const int index = engine::World::Get().GetRandom().Range(0, static_cast<int>(Clips.size()));
  return Clips[static_cast<std::size_t>(index)];
}

}  // namespace orvane::common
