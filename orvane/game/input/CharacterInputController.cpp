/*
 * Translates stick, swipe, pinch and button callbacks into calls on the movement, skill, target
 * and camera controllers. SetUpCharacter gathers these from the assigned character and the scene,
 * at start and again at each reassignment, and the handlers skip the ones that are absent.
 * lockTargetActive_ follows the target controller's lock through two callbacks and holds back
 * walking, so those callbacks have to move whenever the target controller changes.
 */
#include "orvane/game/input/CharacterInputController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/cameras/CameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/game/teams/TeleportController.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(CharacterInputController);
ENGINE_TYPE(CharacterInputController);

void CharacterInputController::OnStart() { SetUpCharacter(); }

void CharacterInputController::OnDestroy() { ReleaseTargetController(); }

void CharacterInputController::SetCharacterCache(common::CharacterCache* cache) {
  characterCache = cache;
  SetUpCharacter();
}

// Undoes the subscriptions made in SetUpCharacter. The callbacks are bound to this component, so
// they have to go before it is destroyed as well as when the character changes. If the old
// controller is already gone, only the ids and the flag are reset.
void CharacterInputController::ReleaseTargetController() {
  if (TargetController* old = targetController_.Get()) {
    old->OnLockTargetFound().Remove(foundId_);
    old->OnLockTargetLost().Remove(lostId_);
  }
  foundId_ = lostId_ = 0;
  targetController_ = nullptr;
  // The flag belonged to the old character's lock.
  lockTargetActive_ = false;
}

void CharacterInputController::SetUpCharacter() {
  common::CharacterCache* cache = characterCache.Get();
  if (!cache) return;
  movementController_ = cache->GetCachedComponent<common::CharacterMovementController>();
  skillController_ = cache->GetCachedComponent<SkillController>();
  TargetController* targets = cache->GetCachedComponent<TargetController>();
  // Set-up can run twice for one character, from OnStart and from SetCharacterCache. An unchanged
  // controller keeps its subscriptions, since adding them again would overwrite the ids needed to
  // remove the first pair.
  if (targets != targetController_.Get()) {
    ReleaseTargetController();
    targetController_ = targets;
    if (targets) {
      foundId_ = targets->OnLockTargetFound().Add(this, &CharacterInputController::HandleLockTargetFound);
      lostId_ = targets->OnLockTargetLost().Add(this, &CharacterInputController::HandleLockTargetLost);
      // The callbacks tell only of later changes, so a lock the new character already holds is
      // read here once.
      lockTargetActive_ = targets->LockedTarget() != nullptr;
    }
  }
  cameraController_ = common::CameraController::FindActive();
  teleportController_ = engine::FindFirst<TeleportController>();
  teamPortalController_ = engine::FindFirst<TeamPortalController>();
}

void CharacterInputController::HandleLockTargetFound(common::CharacterCache* /*target*/) {
  lockTargetActive_ = true;
}

void CharacterInputController::HandleLockTargetLost() { lockTargetActive_ = false; }

void CharacterInputController::Interrupt() {
  common::CharacterCache* cache = characterCache.Get();
  if (!cache) return;
  if (TeleportController* teleports = teleportController_.Get())
    teleports->InterruptTeleport(&cache->GetObject());
  if (TeamPortalController* portals = teamPortalController_.Get()) portals->InterruptPortalOpening(cache);
}

// The flag is not cleared here: it waits for HandleLockTargetLost, so OnJoystickMove stays shut
// until the target controller reports the loss.
void CharacterInputController::OnJoystickMoveStart(glm::vec2 /*v*/) {
  if (!lockTargetActive_) return;
  if (TargetController* targets = targetController_.Get()) targets->RemoveTarget();
}

void CharacterInputController::OnJoystickMove(glm::vec2 v) {
  // Movement waits while a target is locked, until the next stick start.
  if (lockTargetActive_) return;
  common::CameraController* camera = cameraController_.Get();
  // During a swipe swipeEnd_ is false, so walking leaves the player's camera turn alone. Once the
  // swipe is over, the next stick move ends the rotation.
  if (swipeEnd_ && camera) camera->RotateEnd();
  // The stick's y goes first and its x second, the order in which the bot's walking task passes
  // forward and rotation: a stick at (0.5, 1) becomes SetInput(1, 0.5).
  if (common::CharacterMovementController* mover = movementController_.Get()) mover->SetInput(v.y, v.x);
  Interrupt();
}

void CharacterInputController::OnJoystickMoveEnd(glm::vec2 /*v*/) {
  if (common::CharacterMovementController* mover = movementController_.Get()) mover->SetInput(0.0f, 0.0f);
}

void CharacterInputController::OnSwipeStart(glm::vec2 /*v*/) { swipeEnd_ = false; }

void CharacterInputController::OnSwipe(glm::vec2 d) {
  if (common::CameraController* camera = cameraController_.Get()) camera->Rotate(d * kSwipeRotation);
}

void CharacterInputController::OnSwipeEnd(glm::vec2 /*v*/) { swipeEnd_ = true; }

void CharacterInputController::OnPinch(float p) {
  common::CameraController* camera = cameraController_.Get();
  if (!camera) return;
  // Scaled by the frame time, so a steady pinch zooms at the same pace at any frame rate. With a
  // deltaTime of 0.02 and p of 5 the strength asked for rises by 0.01.
  camera->SetZoomStrength(camera->ZoomStrength() + GetWorld().GetTime().deltaTime * p * kPinchZoom);
}

void CharacterInputController::OnPinchEnd() { swipeEnd_ = true; }

// The interruption does not depend on the skill: pressing the button breaks off a teleport even
// when there is no skill controller.
void CharacterInputController::UseSkill(int slot) {
  if (SkillController* skills = skillController_.Get()) skills->UseSkill(slot);
  Interrupt();
}

}  // namespace orvane::gralmok
