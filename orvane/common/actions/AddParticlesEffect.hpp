#pragma once
#include <glm/vec3.hpp>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Template.hpp"
#include "orvane/common/actions/ModifierEffect.hpp"
#include "orvane/common/characters/HandleType.hpp"
#include "orvane/common/presentation/ParticleReusable.hpp"

namespace orvane::common {

// Keeps a pooled particle system on the modified character, at one of its
// handles, for as long as its modifier is on.
class AddParticlesEffect : public ModifierEffect {
 public:
  AddParticlesEffect() = default;
  // Settings only: a copy has played nothing.
  AddParticlesEffect(const AddParticlesEffect& o)
      : ModifierEffect(o),
        particleReusable(o.particleReusable),
        handle(o.handle),
        relativePosition(o.relativePosition),
        relativeRotation(o.relativeRotation),
        scale(o.scale),
        useOriginalParticleRotation(o.useOriginalParticleRotation) {}
  AddParticlesEffect& operator=(const AddParticlesEffect&) = delete;

  quality::ParticleReusable* ParticlesInstance() const { return particlesInstance_.Get(); }

  engine::AssetRef<engine::Template> particleReusable;
  HandleType handle = HandleType::None;
  glm::vec3 relativePosition{0.0f};
  glm::vec3 relativeRotation{0.0f};
  float scale = 1.0f;
  // Attach at the handle turned as the template is, ignoring the relative pose.
  bool useOriginalParticleRotation = false;

 protected:
  void OnAdd(const CharacterStats&, CharacterStats&, const ActionParams* params) override;
  void OnRemove(const CharacterStats&, CharacterStats&, const ActionParams*) override;

 private:
  quality::ParticlesRun particlesInstance_;

  ENGINE_FIELDS_WITH_BASE(AddParticlesEffect, ModifierEffect, particleReusable, handle, relativePosition,
                          relativeRotation, scale, useOriginalParticleRotation)
};

}  // namespace orvane::common
