/*
 * Places pooled particle instances, starts them and takes them back. Both ways of playing get an
 * instance from Take, set its parent, pose and scale, and start it last, so it begins at its new
 * place and not where an earlier use left it. StopParticles ends the use.
 */
#include "orvane/common/rendering/ParticleManager.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/PoolFactory.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ParticleManager);

void ParticleManager::OnCreate() { pool_ = PoolFactory::GetPool<ParticleReusable>(PoolType::MultiInstance); }

void ParticleManager::OnDestroy() {
  // Released while `pool_` still points to it; the reset then lets a later Take or StopParticles
  // fetch a pool again.
  PoolFactory::ReleasePool(pool_);
  pool_.reset();
}

ParticleReusable* ParticleManager::Take(ParticleReusable* particleTemplate) {
  if (!pool_) OnCreate();
  return particleTemplate ? pool_->Get(particleTemplate) : nullptr;
}

ParticleReusable* ParticleManager::PlayParticles(ParticleReusable* particleTemplate,
                                                 const glm::vec3& localPosition,
                                                 const glm::vec3& localEulerRotation,
                                                 engine::Transform* parent, float scale) {
  ParticleReusable* instance = Take(particleTemplate);
  if (!instance) return nullptr;
  engine::Transform& t = instance->TransformCache();
  t.SetParent(parent, false);
  t.SetLocalPosition(localPosition);
  t.SetLocalEulerAngles(localEulerRotation);
  t.SetLocalScale(glm::vec3(scale));
  instance->Play();
  return instance;
}

ParticleReusable* ParticleManager::PlayParticles(ParticleReusable* particleTemplate,
                                                 engine::Transform* parent, float scale, bool attach,
                                                 bool zeroRotation) {
  // Checked before Take, so a refused call leaves no instance out of the pool.
  if (!parent) {
    logging::Error("particles", "Could not play particles. Transform target is not specified.");
    return nullptr;
  }
  ParticleReusable* instance = Take(particleTemplate);
  if (!instance) return nullptr;
  engine::Transform& t = instance->TransformCache();
  if (attach) {
    t.SetParent(parent, false);
    t.SetLocalPosition(glm::vec3(0.0f));
    // The first number is w, so 1, 0, 0, 0 means no rotation. Otherwise the template's rotation is
    // used, as the instance may still carry an earlier one.
    t.SetLocalRotation(zeroRotation ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                                    : particleTemplate->TransformCache().LocalRotation());
  } else {
    // The pose is copied once, so the instance does not follow `parent` afterwards.
    t.SetParent(nullptr, false);
    t.SetPositionAndRotation(parent->Position(), parent->Rotation());
  }
  t.SetLocalScale(glm::vec3(scale));
  instance->Play();
  return instance;
}

void ParticleManager::StopParticles(ParticleReusable* instance) {
  if (!instance) return;
  instance->Stop();
  if (!pool_) OnCreate();
  pool_->Return(instance);
}

}  // namespace orvane::common
