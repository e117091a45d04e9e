/*
 * Decides when pressed skills and automatic attacks are tried. UseSkill either tries a press at
 * once or puts it in a queue of one slot, and OnFrame attacks through AttackStep while the locked
 * target is in reach. Lock callbacks switch that frame check on and off, and the end of a cast
 * also takes from the queue.
 */
#include "orvane/game/fighting/GralSkillController.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Transform.hpp"
#include "engine/core/VectorMath.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/ITargetController.hpp"
#include "orvane/common/movement/ColliderRadius.hpp"

namespace orvane::gralmok {

using common::CharacterCache;

ENGINE_COMPONENT(GralSkillController);
ENGINE_TYPE(GralSkillController);

namespace {
// Rounding of the angle between two directions must not turn a target right
// on the edge of the arc away.
constexpr float kAngleTolerance = 1e-3f;

float BodyRadius(CharacterCache& c) {
  return common::ColliderRadius(c.GetCachedComponent<engine::Collider>());
}
}  // namespace

void GralSkillController::OnEnable() {
  SkillController::OnEnable();
  CharacterCache* cache = Cache();
  targetController_ = cache ? cache->GetCachedComponent<common::ITargetController>() : nullptr;
  // The interface pointer cannot tell whether its object still exists, so the same object is also
  // held as a component Ref and both are tested before use.
  targetComponent_ = dynamic_cast<engine::Component*>(targetController_);
  if (targetController_) {
    foundId_ = targetController_->OnLockTargetFound().Add(this, &GralSkillController::HandleLockFound);
    lostId_ = targetController_->OnLockTargetLost().Add(this, &GralSkillController::HandleLockLost);
    // A target locked before this subscription raised its callback unheard, so the check is
    // started here.
    if (targetController_->LockedTarget()) attackCheckRunning_ = true;
  }
  castingEndedId_ = CastingEnded.Add(this, &GralSkillController::HandleCastingEnded);
  skillSetId_ = ActiveSkillSet.Add(this, &GralSkillController::HandleActiveSkillSet);
}

void GralSkillController::OnDisable() {
  SkillController::OnDisable();
  // The callback lists belong to the target controller and are touched only while that component
  // exists.
  if (targetController_ && targetComponent_) {
    targetController_->OnLockTargetFound().Remove(foundId_);
    targetController_->OnLockTargetLost().Remove(lostId_);
  }
  targetController_ = nullptr;
  CastingEnded.Remove(castingEndedId_);
  ActiveSkillSet.Remove(skillSetId_);
  attackCheckRunning_ = false;
}

bool GralSkillController::UseSkill(int slot) {
  if (!skillsEnabled || !SkillAt(slot)) return false;
  // OnFrame starts no attack while this is set, so each return below must clear it first.
  useInProgress_ = true;
  Skill* skill = SkillAt(slot);
  if (skill->LockTarget() && targetController_) targetController_->StartCheckForTarget();
  const bool locked = targetController_ && targetComponent_ && targetController_->LockedTarget();
  // Under a lock, a skill that needs a target waits until AttackStep finds it in reach; during a
  // cast, any skill waits. True here means the press was handled, not that a cast began.
  if ((locked && skill->TargetRequired()) || isCasting_) {
    // The automatic attack paces itself: its press is dropped, not queued.
    if (slot != autoAttackSlot) Queue(slot);
    useInProgress_ = false;
    return true;
  }
  useInProgress_ = false;
  return TryUseSkill(slot, slot != autoAttackSlot);
}

// A later press replaces an earlier one. Without a lock, a press at time 10 with a timeout of 2
// lapses on the first frame at or after 12; under a lock it has no time limit.
void GralSkillController::Queue(int slot) {
  queueExpiresAt_ = -1.0;
  queuedSlot_ = slot;
  const bool locked = targetController_ && targetComponent_ && targetController_->LockedTarget();
  if (!locked) queueExpiresAt_ = GetWorld().GetTime().time + queuedSkillTimeout;
}

void GralSkillController::ClearQueue() {
  queuedSlot_ = -1;
  queueExpiresAt_ = -1.0;
}

// Emptied before the caller tries the cast, so a press queued during that attempt is not wiped
// afterwards.
int GralSkillController::TakeQueued() {
  const int slot = queuedSlot_;
  ClearQueue();
  return slot;
}

bool GralSkillController::TargetInReach(const CharacterCache& target) const {
  CharacterCache* self = Cache();
  if (!self) return false;
  const glm::vec3 own = GetTransform().Position();
  const glm::vec3 toTarget = target.GetTransform().Position() - own;
  const float d = glm::length(glm::vec3(toTarget.x, 0.0f, toTarget.z));
  const float gap = d - BodyRadius(const_cast<CharacterCache&>(target)) - BodyRadius(*self);
  // Positions 2 apart with radii of 0.5 leave a gap of 1, within a range of 1.1. Overlapping
  // bodies give a negative gap, which passes too.
  if (attackRange < gap) return false;
  // Unlike the gap, the angle includes the height difference. The limit applies to either side of
  // forward, so 45 covers an arc of 90 degrees.
  return engine::vec::Angle(GetTransform().Forward(), toTarget) <= attackAngle + kAngleTolerance;
}

void GralSkillController::OnFrame() {
  SkillController::OnFrame();
  // Checked before the attack below, so a press that has just lapsed is not cast in the same
  // frame.
  if (queueExpiresAt_ >= 0.0 && GetWorld().GetTime().time >= queueExpiresAt_) ClearQueue();
  if (!attackCheckRunning_ || !targetController_ || !targetComponent_) return;
  // Another phone's character casts only what its owner replays here: a
  // replayed cast may lock a target on the copy, but the copy must not then
  // attack by itself (on this phone its hits would be real).
  CharacterCache* self = Cache();
  if (!self || !self->IsMine()) return;
  CharacterCache* target = targetController_->LockedTarget();
  if (target && !useInProgress_ && TargetInReach(*target)) AttackStep();
}

void GralSkillController::AttackStep() {
  if (isCasting_ || !skillsEnabled) return;
  // A queued press goes ahead of the automatic attack; once it is taken, the next free step falls
  // back to autoAttackSlot.
  if (queuedSlot_ >= 0)
    TryUseSkill(TakeQueued(), true);
  else
    TryUseSkill(autoAttackSlot, false);
}

void GralSkillController::HandleLockFound(CharacterCache* /*target*/) { attackCheckRunning_ = true; }

// Presses queued under a lock carry no time limit, so they are dropped along with it.
void GralSkillController::HandleLockLost() {
  attackCheckRunning_ = false;
  ClearQueue();
}

// A waiting press is tried at once, with no reach test here, and the target is kept; the lock may
// be released only when nothing was queued.
void GralSkillController::HandleCastingEnded() {
  if (queuedSlot_ >= 0) {
    TryUseSkill(TakeQueued(), true);
    return;
  }
  if (releaseTargetAfterCast && targetController_ && targetComponent_) targetController_->RemoveTarget();
}

// A queued slot that becomes active by another route is dropped, so it is not cast a second time.
void GralSkillController::HandleActiveSkillSet(Skill* /*skill*/, int slot) {
  if (slot == queuedSlot_) ClearQueue();
}

}  // namespace orvane::gralmok
