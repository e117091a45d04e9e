#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/LayerSet.hpp"
#include "orvane/common/characters/ITargetController.hpp"
#include "orvane/common/movement/OverlapCone.hpp"

namespace orvane::common {
class CharacterCache;
class CharacterCaches;
class HealthController;
}  // namespace orvane::common

namespace orvane::gralmok {

// A character's locked target: a search in a cone in front of the character
// locks the best living character there, the lock holds while that character
// stays alive and in the cone, and listeners hear when a target is found and
// when it is lost. One search routine runs at a time; stopping stops it.
class TargetController : public engine::Component, public common::ITargetController {
 public:
  static constexpr const char* kCheckRoutine = "CheckForTarget";

  TargetController() = default;
  TargetController(const TargetController& o)
      : Component(o),
        ITargetController(o),
        checkEnabled(o.checkEnabled),
        JumpToNextTarget(o.JumpToNextTarget),
        targetLayerMask(o.targetLayerMask),
        coneCheckLength(o.coneCheckLength),
        coneCheckAngle(o.coneCheckAngle),
        coneCheckBaseRadius(o.coneCheckBaseRadius),
        coneCheckBaseOffset(o.coneCheckBaseOffset),
        checkPrecision(o.checkPrecision),
        refreshRate(o.refreshRate),
        drawGizmos(o.drawGizmos) {}
  TargetController& operator=(const TargetController& o) {
    checkEnabled = o.checkEnabled;
    JumpToNextTarget = o.JumpToNextTarget;
    targetLayerMask = o.targetLayerMask;
    coneCheckLength = o.coneCheckLength;
    coneCheckAngle = o.coneCheckAngle;
    coneCheckBaseRadius = o.coneCheckBaseRadius;
    coneCheckBaseOffset = o.coneCheckBaseOffset;
    checkPrecision = o.checkPrecision;
    refreshRate = o.refreshRate;
    drawGizmos = o.drawGizmos;
    return *this;
  }

  // ITargetController.
  common::CharacterCache* LockedTarget() const override { return lockedTarget_.Get(); }
  engine::Callbacks<common::CharacterCache*>& OnLockTargetFound() override { return onLockTargetFound_; }
  engine::Callbacks<>& OnLockTargetLost() override { return onLockTargetLost_; }
  // Starts the search routine, or, while it runs, makes at once the pass a
  // new one would make first.
  void StartCheckForTarget() override;
  // Locks the character (after releasing the current lock, even when it is
  // the same one), whatever its distance or health; refuses none and the
  // last locked target that left the registry.
  void SetTarget(common::CharacterCache* characterCache) override;
  // Stops every search routine and releases the lock.
  void RemoveTarget() override;

  // One search pass.
  void CheckTargetOnce();
  engine::Routine CheckForTarget();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // While false a pass does nothing; set again on revival.
  bool checkEnabled = true;
  // After the target dies or leaves, search for the next one at once.
  bool JumpToNextTarget = true;
  engine::LayerSet targetLayerMask;
  // The cone's length, also the distance scale of the score.
  float coneCheckLength = 0.0f;
  float coneCheckAngle = 0.0f;
  float coneCheckBaseRadius = 0.0f;
  // The cone's tip: x along the character's right, y up, z forward.
  glm::vec3 coneCheckBaseOffset{0.0f};
  float checkPrecision = 0.5f;
  // Passes per second of each search routine.
  float refreshRate = 5.0f;
  bool drawGizmos = false;

 private:
  void HandleTargetDied(common::HealthController* health);
  void HandleCacheRemoved(common::CharacterCache* cache);
  void HandleRevived(common::HealthController* health);
  void ReleaseLock();
  // Whether a search from tip along forward would meet the locked character.
  bool ConeHolds(const glm::vec3& tip, const glm::vec3& forward, const common::CharacterCache& locked);
  // Hears the registry's departures from the first lock on, for good: locks
  // come and go with every cone search, a subscription each time would not.
  void WatchRegistry();
  void Unsubscribe();

  engine::Ref<common::CharacterCache> lockedTarget_;
  engine::Ref<common::CharacterCache> ignoredTarget_;
  engine::Ref<common::CharacterCache> cache_;
  engine::Ref<common::HealthController> lockedHealth_;
  engine::Ref<common::CharacterCaches> registry_;
  bool hasLock_ = false;
  engine::RoutineHandle checkRoutine_;
  bool startingCheck_ = false;
  engine::CallbackId diedId_ = 0, playerRemovedId_ = 0, npcRemovedId_ = 0, revivedId_ = 0;
  common::OverlapCone cone_;
  engine::Callbacks<common::CharacterCache*> onLockTargetFound_;
  engine::Callbacks<> onLockTargetLost_;

  ENGINE_FIELDS(TargetController, checkEnabled, JumpToNextTarget, targetLayerMask, coneCheckLength,
                coneCheckAngle, coneCheckBaseRadius, coneCheckBaseOffset, checkPrecision, refreshRate,
                drawGizmos)
};

}  // namespace orvane::gralmok
