#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "orvane/common/core/Reusable.hpp"

namespace orvane::common {

// A pooled particle system: the root of a particle template, played and
// stopped by the particle manager.
class ParticleReusable : public Reusable {
 public:
  // Seconds of one cycle of its system; 0 without one.
  float Duration() const;
  void Play();
  // Stops emitting and clears what is left: the instance goes back to its pool.
  void Stop();
  engine::ParticleSystem* System() const;

  ENGINE_FIELDS(ParticleReusable)
};

// A played instance and the use it was handed out for: the instance goes
// back to its pool and out again, so only a handle of the current use may
// stop it.
struct ParticlesRun {
  engine::Ref<ParticleReusable> instance;
  std::uint32_t generation = 0;

  ParticleReusable* Get() const {
    ParticleReusable* p = instance.Get();
    return p && p->Generation() == generation ? p : nullptr;
  }
};

}  // namespace orvane::common
