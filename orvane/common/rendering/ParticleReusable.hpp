#pragma once
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "orvane/common/core/Reusable.hpp"

namespace orvane::common {

// A pooled particle system: the root of a particle template (its systems on
// it and below), played and stopped by the particle manager.
class ParticleReusable : public Reusable {
 public:
  ParticleReusable() = default;
  // A copy finds its own systems.
  ParticleReusable(const ParticleReusable& o) : Reusable(o) {}
  ParticleReusable& operator=(const ParticleReusable&) { return *this; }

  // Seconds of one cycle of its first system; 0 without one.
  float Duration() const;
  void Play();
  // Stops emitting and clears what is left: the instance goes back to its pool.
  void Stop();
  engine::ParticleSystem* System() const;

 private:
  // Found on first use (an inactive template has not run its creation
  // hooks), then kept, so that playing a pooled instance walks no tree and
  // allocates nothing.
  const std::vector<engine::Ref<engine::ParticleSystem>>& Systems() const;

  mutable std::vector<engine::Ref<engine::ParticleSystem>> systems_;
  mutable bool collected_ = false;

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
