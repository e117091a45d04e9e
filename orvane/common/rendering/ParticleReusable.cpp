#include "orvane/common/rendering/ParticleReusable.hpp"

#include "engine/core/Object.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ParticleReusable);

engine::ParticleSystem* ParticleReusable::System() const {
  return GetComponentInChildren<engine::ParticleSystem>(true);
}

float ParticleReusable::Duration() const {
  const engine::ParticleSystem* system = System();
  return system ? system->duration : 0.0f;
}

void ParticleReusable::Play() {
  if (engine::ParticleSystem* system = System()) system->Play(true);
}

void ParticleReusable::Stop() {
  if (engine::ParticleSystem* system = System()) system->Stop(true, true);
}

}  // namespace orvane::common
