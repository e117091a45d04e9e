/*
 * Plays effects on pooled copies and returns them when stopped. Both PlayParticles overloads work
 * out a pose and pass it to PlayAt, which gets a copy through Take, places it and starts it. Take
 * marks the copy with its pool's kind, and StopParticles reads that mark to find the way back.
 * Pools are fetched on first need, one slot per kind.
 */
#include "orvane/common/presentation/ParticleManager.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/PoolFactory.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(ParticleManager);
ENGINE_TYPE(ParticleManager);

common::ObjectPool<ParticleReusable>* ParticleManager::PoolOf(common::PoolType kind) {
  const auto slot = static_cast<std::size_t>(kind);
  // Three slots, so kinds 0 to 2 pass; for others there is no pool, and Take then gives null.
  if (slot >= std::size(pools_)) return nullptr;
  if (!pools_[slot]) pools_[slot] = common::PoolFactory::GetPool<ParticleReusable>(kind);
  return pools_[slot].get();
}

void ParticleManager::OnCreate() { PoolOf(poolType); }

void ParticleManager::PoolType(common::PoolType kind) {
  poolType = kind;
  PoolOf(kind);
}

void ParticleManager::OnDestroy() {
  for (auto& pool : pools_) {
    common::PoolFactory::ReleasePool(pool);
    pool.reset();
  }
}

ParticleReusable* ParticleManager::Take(ParticleReusable* particleTemplate) {
  common::ObjectPool<ParticleReusable>* pool = PoolOf(poolType);
  ParticleReusable* effect = pool ? pool->Get(particleTemplate) : nullptr;
  // The mark is needed because poolType may have changed by the time the copy is stopped.
  if (effect) effect->SetHandedOutBy(poolType);
  return effect;
}

ParticleReusable* ParticleManager::PlayAt(ParticleReusable* particleTemplate, const glm::vec3& localPosition,
                                          const glm::quat& localRotation, engine::Transform* parent,
                                          float scale) {
  ParticleReusable* effect = Take(particleTemplate);
  if (!effect) return nullptr;
  engine::Transform& t = effect->TransformCache();
  // The parent comes first, since the local values below count in its space. Position, rotation
  // and scale are all set, as a reused copy may still have those of its last use.
  t.SetParent(parent, true);
  t.SetLocalPosition(localPosition);
  t.SetLocalRotation(localRotation);
  t.SetLocalScale(glm::vec3(scale));
  effect->Play();
  return effect;
}

ParticleReusable* ParticleManager::PlayParticles(ParticleReusable* particleTemplate,
                                                 const glm::vec3& localPosition,
                                                 const glm::vec3& localEulerRotation,
                                                 engine::Transform* parent, float scale) {
  // Angles arrive in degrees while glm's quaternion takes radians: 180 becomes about 3.14.
  return PlayAt(particleTemplate, localPosition, glm::quat(glm::radians(localEulerRotation)), parent, scale);
}

ParticleReusable* ParticleManager::PlayParticles(ParticleReusable* particleTemplate,
                                                 engine::Transform* target, float scale, bool follow,
                                                 bool zeroRotation) {
  if (!target) {
    logging::Error("particles", "Could not play particles. Transform target is not specified.");
    return nullptr;
  }
  // Without a parent, local and world pose are the same, so the target's world values can be
  // passed as local ones. The effect then stays put when the target moves.
  if (!follow) return PlayAt(particleTemplate, target->Position(), target->Rotation(), nullptr, scale);
  // Checked here because the template's own rotation may be read below, before the pool sees it.
  if (!particleTemplate) return nullptr;
  // The quaternion's w comes first, so 1, 0, 0, 0 means no turn.
  const glm::quat turn =
      zeroRotation ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : particleTemplate->TransformCache().LocalRotation();
  return PlayAt(particleTemplate, glm::vec3(0.0f), turn, target, scale);
}

void ParticleManager::StopParticles(ParticleReusable* effect) {
  if (!effect) return;
  // Stopped before it goes back, so the pool does not receive a copy that is still playing.
  effect->Stop(true);
  if (common::ObjectPool<ParticleReusable>* pool = PoolOf(effect->HandedOutBy())) pool->Return(effect);
}

}  // namespace orvane::quality
