/*
 * Keeps at most one character locked by means of a repeated pass: without a living target it casts
 * a cone and locks the best hit, otherwise it tests whether the locked character is still inside
 * the cone. Locking, removal, death and departure from the registry all work on the same lock
 * state, and ReleaseLock is the one place that clears it and reports the loss. A new lock asks for
 * a search again, so SetTarget and CheckTargetOnce can call each other within one pass.
 */
#include "orvane/game/fighting/TargetController.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/fighting/TargetScoring.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(TargetController);
ENGINE_TYPE(TargetController);
ENGINE_METHOD(TargetController, CheckForTarget);

void TargetController::OnCreate() {
  cache_ = GetComponent<common::CharacterCache>();
  // The cone gets its shape here, while each pass reads coneCheckLength again for scoring;
  // changing that field later would put the two on different scales.
  cone_.ResetCone(coneCheckLength, coneCheckAngle, coneCheckBaseRadius, checkPrecision);
}

void TargetController::OnEnable() {
  common::CharacterCache* cache = cache_.Get();
  auto* health = cache ? cache->GetCachedComponent<common::HealthController>() : nullptr;
  if (health) revivedId_ = health->Revived.Add(this, &TargetController::HandleRevived);
}

void TargetController::OnDisable() {
  common::CharacterCache* cache = cache_.Get();
  if (auto* health = cache ? cache->GetCachedComponent<common::HealthController>() : nullptr)
    health->Revived.Remove(revivedId_);
  revivedId_ = 0;
}

void TargetController::OnDestroy() {
  // Only the subscriptions are undone here; listeners are not told that the target is lost.
  Unsubscribe();
  if (common::CharacterCaches* registry = registry_.Get()) {
    registry->OnPlayerCacheRemoved.Remove(playerRemovedId_);
    registry->OnNPCCacheRemoved.Remove(npcRemovedId_);
  }
  registry_ = nullptr;
  playerRemovedId_ = npcRemovedId_ = 0;
}

void TargetController::WatchRegistry() {
  auto* registry = common::CharacterCaches::Instance();
  // Repeated locks under the same registry stop here, which keeps each departure from being
  // handled twice.
  if (registry_.Get() == registry) return;
  registry_ = registry;
  playerRemovedId_ = registry->OnPlayerCacheRemoved.Add(this, &TargetController::HandleCacheRemoved);
  npcRemovedId_ = registry->OnNPCCacheRemoved.Add(this, &TargetController::HandleCacheRemoved);
}

void TargetController::HandleRevived(common::HealthController* /*health*/) { checkEnabled = true; }

void TargetController::StartCheckForTarget() {
  // Every lock and every press of a locking skill starts a search; were each
  // a routine of its own, they would pile up while a lock holds, each
  // checking it again every period.
  if (startingCheck_ || IsRunning(checkRoutine_)) {
    CheckTargetOnce();
    return;
  }
  // The routine's first pass runs inside StartRoutine and may lock, which
  // starts a search again.
  startingCheck_ = true;
  checkRoutine_ = StartRoutine(kCheckRoutine);
  startingCheck_ = false;
}

void TargetController::SetTarget(common::CharacterCache* characterCache) {
  if (!characterCache || characterCache == ignoredTarget_.Get() || characterCache == cache_.Get()) return;
  if (hasLock_) RemoveTarget();
  lockedTarget_ = characterCache;
  // Kept apart from the reference, which reads null once the target is destroyed; the flag still
  // tells that a lock needs releasing.
  hasLock_ = true;
  WatchRegistry();
  // A character without a health controller can be locked too; it counts as alive and only leaves
  // the lock in other ways.
  if (auto* health = characterCache->GetCachedComponent<common::HealthController>()) {
    lockedHealth_ = health;
    diedId_ = health->Died.Add(this, &TargetController::HandleTargetDied);
  }
  // The lock is complete before listeners run. The search below makes a pass at once, so a target
  // set from outside the cone can be reported found and then lost within this call.
  onLockTargetFound_.Invoke(characterCache);
  StartCheckForTarget();
}

void TargetController::RemoveTarget() {
  StopRoutine(kCheckRoutine);
  ReleaseLock();
}

void TargetController::ReleaseLock() {
  // A target destroyed while locked is still released and reported lost.
  if (!hasLock_) return;
  Unsubscribe();
  lockedTarget_ = nullptr;
  hasLock_ = false;
  // Comes last so that a listener which locks another target finds the old lock already cleared.
  onLockTargetLost_.Invoke();
}

void TargetController::Unsubscribe() {
  if (common::HealthController* health = lockedHealth_.Get()) health->Died.Remove(diedId_);
  lockedHealth_ = nullptr;
  diedId_ = 0;
}

void TargetController::HandleTargetDied(common::HealthController* /*health*/) {
  RemoveTarget();
  if (JumpToNextTarget) StartCheckForTarget();
}

void TargetController::HandleCacheRemoved(common::CharacterCache* cache) {
  if (!cache || cache != lockedTarget_.Get()) return;
  // Must be set before the next search: the cone may still hit the departing character, and
  // SetTarget refuses it only through this reference.
  ignoredTarget_ = cache;
  RemoveTarget();
  if (JumpToNextTarget) StartCheckForTarget();
}

void TargetController::CheckTargetOnce() {
  if (!checkEnabled) return;
  const engine::Transform& t = GetTransform();
  const glm::vec3 tip = t.Position() + t.Forward() * coneCheckBaseOffset.z + t.Up() * coneCheckBaseOffset.y +
                        t.Right() * coneCheckBaseOffset.x;
  common::CharacterCache* locked = lockedTarget_.Get();
  auto* lockedHealth = locked ? locked->GetCachedComponent<common::HealthController>() : nullptr;
  if (!locked || (lockedHealth && !lockedHealth->IsAlive())) {
    const std::vector<engine::Collider*>& hits = cone_.Cast(tip, t.Forward(), targetLayerMask);
    // A lock on a destroyed character is released before the next one.
    if (!locked) ReleaseLock();
    if (common::CharacterCache* best = TargetScoring::PickBestTarget(t, hits, coneCheckLength))
      SetTarget(best);
    return;
  }
  // Leaving the cone stops the routine along with the lock, and unlike a death or a departure this
  // path does not itself start a new search.
  if (!ConeHolds(tip, t.Forward(), *locked)) RemoveTarget();
}

bool TargetController::ConeHolds(const glm::vec3& tip, const glm::vec3& forward,
                                 const common::CharacterCache& locked) {
  // A collider stands for the character whose cache its object gives first.
  const engine::Object& o = locked.GetObject();
  if (o.GetComponent<common::CharacterCache>() != &locked) return false;
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    const auto* collider = engine::ComponentAs<engine::Collider>(o.ComponentAt(i));
    // One collider inside the cone is enough to keep the lock, so a large character is held while
    // any of its object's colliders is still met.
    if (collider && cone_.Finds(tip, forward, *collider, targetLayerMask)) return true;
  }
  return false;
}

engine::Routine TargetController::CheckForTarget() {
  // The period is taken once, when this search starts.
  const float interval = refreshRate > 0.0f ? 1.0f / refreshRate : 0.0f;
  for (;;) {
    CheckTargetOnce();
    if (interval <= 0.0f) co_return;
    co_await engine::WaitSeconds{interval};
  }
}

}  // namespace orvane::gralmok
