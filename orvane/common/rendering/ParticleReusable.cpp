/*
 * Starts, stops and measures a group of particle systems through one list, which Systems gathers
 * on first use and the other methods share.
 */
#include "orvane/common/rendering/ParticleReusable.hpp"

#include "engine/core/Object.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ParticleReusable);

const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleReusable::Systems() const {
  // The flag, not an empty list, marks the search as done: an instance without systems is not
  // searched again.
  if (!collected_) {
    std::vector<engine::ParticleSystem*> found;
    GetComponentsInChildren(found, true);
    systems_.assign(found.begin(), found.end());
    collected_ = true;
  }
  return systems_;
}

engine::ParticleSystem* ParticleReusable::System() const {
  const auto& systems = Systems();
  return systems.empty() ? nullptr : systems.front().Get();
}

float ParticleReusable::Duration() const {
  const engine::ParticleSystem* system = System();
  return system ? system->duration : 0.0f;
}

void ParticleReusable::Play() {
  // Each system in the list gets its own call; a reference that reads null is skipped.
  for (const engine::Ref<engine::ParticleSystem>& s : Systems())
    if (engine::ParticleSystem* system = s.Get()) system->Play(false);
}

void ParticleReusable::Stop() {
  for (const engine::Ref<engine::ParticleSystem>& s : Systems())
    if (engine::ParticleSystem* system = s.Get()) system->Stop(false, true);
}

}  // namespace orvane::common
