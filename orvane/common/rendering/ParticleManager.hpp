#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/BuiltTemplates.hpp"
#include "orvane/common/core/ObjectPool.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/rendering/ParticleReusable.hpp"

namespace orvane::common {

// Plays pooled particle systems by template. Playing takes an instance from
// the pool (allocating only while the pool grows), stopping gives it back.
class ParticleManager : public SingletonBehaviour<ParticleManager> {
 public:
  // Under `parent` (none: at the root) at that local pose and a uniform
  // scale. Null when the pool gives none.
  ParticleReusable* PlayParticles(ParticleReusable* particleTemplate, const glm::vec3& localPosition,
                                  const glm::vec3& localEulerRotation, engine::Transform* parent,
                                  float scale);
  // Attached: under `parent` at its origin, unturned with `zeroRotation`,
  // else turned as the template is. Not attached: at the root, where `parent`
  // is. Null (logged) without a parent.
  ParticleReusable* PlayParticles(ParticleReusable* particleTemplate, engine::Transform* parent, float scale,
                                  bool attach, bool zeroRotation);
  // Stops the instance and gives it back to its pool; nothing for null.
  void StopParticles(ParticleReusable* instance);

  // The particle template stored at a resource path, built once; null
  // (logged) when missing.
  ParticleReusable* GetTemplate(std::string_view path) { return templates_.Get(path); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  ParticleReusable* Take(ParticleReusable* particleTemplate);

  std::shared_ptr<ObjectPool<ParticleReusable>> pool_;
  BuiltTemplates<ParticleReusable> templates_{"ParticleTemplates", "particles"};

  ENGINE_FIELDS(ParticleManager)
};

}  // namespace orvane::common
