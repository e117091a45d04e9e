#pragma once
#include <cstdint>

#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "orvane/common/core/PoolType.hpp"
#include "orvane/common/core/Reusable.hpp"

namespace orvane::quality {

// A pooled particle effect. Each copy builds its visible particles once,
// when it is made, from the high or the low variant as the current quality
// level's particle quality says: copies made before a level change keep
// their variant while they are pooled.
class ParticleReusable : public common::Reusable {
 public:
  ParticleReusable() = default;
  // Settings only: a copy builds its own particles.
  ParticleReusable(const ParticleReusable& o)
      : Reusable(o),
        highQualityParticles(o.highQualityParticles),
        lowQualityParticles(o.lowQualityParticles) {}
  ParticleReusable& operator=(const ParticleReusable&) = delete;

  // Seconds of one cycle; 0 without a particle system.
  virtual float Duration() const;
  // Stops emitting; with clear, the live particles go at once.
  virtual void Stop(bool clear);
  virtual void Play();
  virtual void Clear();

  engine::ParticleSystem* System() const { return particleSystem_.Get(); }
  // The pool kind that handed this copy out: it goes back to that pool even
  // when the manager has changed kinds since.
  common::PoolType HandedOutBy() const { return handedOutBy_; }
  void SetHandedOutBy(common::PoolType kind) { handedOutBy_ = kind; }

  void OnCreate() override;

  engine::AssetRef<engine::Template> highQualityParticles;
  engine::AssetRef<engine::Template> lowQualityParticles;

 protected:
  // Builds the variant as a child at the copy's origin; the child.
  virtual engine::Object* CreateParticles();
  engine::Object* BuildVariant(bool high);
  static bool HighQuality();

 private:
  engine::Ref<engine::ParticleSystem> particleSystem_;
  common::PoolType handedOutBy_ = common::PoolType::MultiInstance;

  ENGINE_FIELDS(ParticleReusable, highQualityParticles, lowQualityParticles)
};

// A pooled effect whose visible part is a mesh: no particle system to run,
// one second long.
class MeshParticleReusable : public ParticleReusable {
 public:
  MeshParticleReusable() = default;
  MeshParticleReusable(const MeshParticleReusable& o) : ParticleReusable(o) {}

  float Duration() const override { return 1.0f; }
  void Stop(bool) override {}
  void Play() override {}
  void Clear() override {}

 protected:
  engine::Object* CreateParticles() override { return BuildVariant(HighQuality()); }

  ENGINE_FIELDS_WITH_BASE(MeshParticleReusable, ParticleReusable)
};

// A played effect and the use it was handed out for: the copy goes back to
// its pool and out again, so only a handle of the current use may stop it.
struct ParticlesRun {
  engine::Ref<ParticleReusable> instance;
  std::uint32_t generation = 0;

  ParticleReusable* Get() const {
    ParticleReusable* p = instance.Get();
    return p && p->Generation() == generation ? p : nullptr;
  }
};

}  // namespace orvane::quality
