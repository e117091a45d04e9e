#include "orvane/common/audio/AudioGroup.hpp"

#include "engine/core/World.hpp"

namespace orvane::common {

std::shared_ptr<engine::AudioClip> AudioGroup::GetRandomClip() const {
  if (Clips.empty()) return nullptr;
  const int index = engine::World::Get().GetRandom().Range(0, static_cast<int>(Clips.size()));
  return Clips[static_cast<std::size_t>(index)].Shared();
}

}  // namespace orvane::common
