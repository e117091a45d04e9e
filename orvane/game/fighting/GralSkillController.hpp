#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/fighting/SkillController.hpp"

namespace orvane::common {
class ITargetController;
}

namespace orvane::gralmok {

// The game's skill controller: while a target is locked it attacks whenever
// the target is in range and in front, with the queued skill or the
// automatic-attack slot (only for a character this phone controls: another
// phone's character casts what its owner replays); a press that cannot be
// served at once is queued rather than refused, and without a lock the queue
// times out.
class GralSkillController : public SkillController {
 public:
  GralSkillController() = default;
  GralSkillController(const GralSkillController& o)
      : SkillController(o),
        autoAttackSlot(o.autoAttackSlot),
        attackRange(o.attackRange),
        attackAngle(o.attackAngle),
        queuedSkillTimeout(o.queuedSkillTimeout),
        releaseTargetAfterCast(o.releaseTargetAfterCast) {}
  GralSkillController& operator=(const GralSkillController& o) {
    SkillController::operator=(o);
    autoAttackSlot = o.autoAttackSlot;
    attackRange = o.attackRange;
    attackAngle = o.attackAngle;
    queuedSkillTimeout = o.queuedSkillTimeout;
    releaseTargetAfterCast = o.releaseTargetAfterCast;
    return *this;
  }

  // Queues what cannot be used now; true unless skills are off or the slot
  // is empty.
  bool UseSkill(int slot) override;
  int QueuedSlot() const { return queuedSlot_; }
  bool AttackCheckRunning() const { return attackCheckRunning_; }
  // The reach that suits a body of that measured radius and scale.
  void SetAttackRangeFromBody(float radius, float scale) { attackRange = radius * scale * 0.5f + 0.6f; }
  // Whether the locked target is close enough and in front for an attack.
  bool TargetInReach(const common::CharacterCache& target) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  int autoAttackSlot = 0;
  // Largest gap between the two bodies, in metres; the size controller
  // writes it.
  float attackRange = 0.0f;
  float attackAngle = 45.0f;
  float queuedSkillTimeout = 0.0f;
  bool releaseTargetAfterCast = false;

 private:
  void Queue(int slot);
  void ClearQueue();
  // Takes the queued slot out of the queue; -1 when none.
  int TakeQueued();
  void AttackStep();
  void HandleLockFound(common::CharacterCache* target);
  void HandleLockLost();
  void HandleCastingEnded();
  void HandleActiveSkillSet(Skill* skill, int slot);

  common::ITargetController* targetController_ = nullptr;
  engine::Ref<engine::Component> targetComponent_;  // keeps the interface pointer honest
  engine::CallbackId foundId_ = 0, lostId_ = 0, castingEndedId_ = 0, skillSetId_ = 0;
  bool attackCheckRunning_ = false;
  bool useInProgress_ = false;
  int queuedSlot_ = -1;
  double queueExpiresAt_ = -1.0;  // below 0: no time-out running

  ENGINE_FIELDS_WITH_BASE(GralSkillController, SkillController, autoAttackSlot, attackAngle,
                          queuedSkillTimeout)
};

}  // namespace orvane::gralmok
