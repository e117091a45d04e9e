#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/BuiltTemplates.hpp"
#include "orvane/common/core/ObjectPool.hpp"
#include "orvane/common/core/PoolType.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/presentation/ParticleReusable.hpp"

namespace orvane::quality {

// Plays pooled particle effects by template. Playing takes a copy from the
// pool (allocating only while the pool grows), stopping gives it back.
class ParticleManager : public common::SingletonBehaviour<ParticleManager> {
 public:
  // Under `parent` (none: at the root) at that local pose and a uniform
  // scale. Null when the pool gives none.
  ParticleReusable* PlayParticles(ParticleReusable* particleTemplate, const glm::vec3& localPosition,
                                  const glm::vec3& localEulerRotation, engine::Transform* parent,
                                  float scale);
  // Following: under `target` at its origin, unturned with `zeroRotation`,
  // else turned as the template is. Not following: at the root, where
  // `target` is. Null (logged) without a target.
  ParticleReusable* PlayParticles(ParticleReusable* particleTemplate, engine::Transform* target, float scale,
                                  bool follow, bool zeroRotation);
  // Stops the copy, clears it and gives it back to the pool that handed it
  // out; nothing for null.
  void StopParticles(ParticleReusable* effect);

  common::PoolType PoolType() const { return poolType; }
  // Takes the pool of that kind at once; effects already playing still go
  // back to the pool they came from.
  void PoolType(common::PoolType kind);

  // The particle template stored at a resource path, built once; null
  // (logged) when missing.
  ParticleReusable* GetTemplate(std::string_view path) { return templates_.Get(path); }

  void OnCreate() override;
  void OnDestroy() override;

  common::PoolType poolType = common::PoolType::MultiInstance;

 private:
  common::ObjectPool<ParticleReusable>* PoolOf(common::PoolType kind);
  ParticleReusable* PlayAt(ParticleReusable* particleTemplate, const glm::vec3& localPosition,
                           const glm::quat& localRotation, engine::Transform* parent, float scale);
  ParticleReusable* Take(ParticleReusable* particleTemplate);

  // One slot per kind: a kind used once stays held until the manager goes,
  // so its copies can come back to it.
  std::shared_ptr<common::ObjectPool<ParticleReusable>> pools_[3];
  common::BuiltTemplates<ParticleReusable> templates_{"ParticleTemplates", "particles"};

  ENGINE_FIELDS(ParticleManager, poolType)
};

}  // namespace orvane::quality
