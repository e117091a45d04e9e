/*
 * Builds the visible part of a pooled effect from one of two templates and forwards playback calls
 * to the particle system found on it. OnCreate picks the variant through HighQuality and keeps a
 * reference to its system. Duration, Play, Stop and Clear resolve that reference again through
 * System(), so an effect without a system does nothing and reports a duration of 0.
 */
#include "orvane/common/presentation/ParticleReusable.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/presentation/QualityController.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(ParticleReusable);
ENGINE_TYPE(ParticleReusable);
ENGINE_COMPONENT(MeshParticleReusable);
ENGINE_TYPE(MeshParticleReusable);

bool ParticleReusable::HighQuality() {
  return QualityController::Instance()->ParticleQualityData().ParticleQuality == ParticleQualityType::High;
}

engine::Object* ParticleReusable::BuildVariant(bool high) {
  const engine::Template* variant = (high ? highQualityParticles : lowQualityParticles).Get();
  if (!variant) return nullptr;
  engine::Object* child = engine::Instantiate(*variant, &GetTransform());
  if (!child) return nullptr;
  // Position and rotation stored in the template are overwritten, so the child sits exactly on the
  // copy; its scale is left as instantiated.
  child->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  child->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return child;
}

engine::Object* ParticleReusable::CreateParticles() {
  const bool high = HighQuality();
  engine::Object* child = BuildVariant(high);
  particleSystem_ = child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
  // Also reached when the template is unset or could not be instantiated, since the child is null
  // then too.
  if (!particleSystem_) {
    logging::Error("particles", "Missing ParticleSystem script on {} quality prefab.", high ? "High" : "Low");
  }
  return child;
}

void ParticleReusable::OnCreate() { CreateParticles(); }

float ParticleReusable::Duration() const {
  const engine::ParticleSystem* system = System();
  return system ? system->duration : 0.0f;
}

// The variant's own system only: walking its tree on every play would
// allocate in the frame loop.
void ParticleReusable::Play() {
  if (engine::ParticleSystem* system = System()) system->Play(false);
}

void ParticleReusable::Stop(bool clear) {
  engine::ParticleSystem* system = System();
  if (!system) return;
  system->Stop(false, false);
  if (clear) Clear();
}

void ParticleReusable::Clear() {
  if (engine::ParticleSystem* system = System()) system->Clear(false);
}

}  // namespace orvane::quality
