#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/input/InputController.hpp"

namespace orvane::common {
class CameraController;
class CharacterMovementController;
}  // namespace orvane::common

namespace orvane::gralmok {

class SkillController;
class TargetController;
class TeleportController;
class TeamPortalController;

// The input of the gameplay scene: the stick moves the local player's
// character, the four skill buttons use slots 0 to 3, swipes turn the camera
// and pinches zoom it. Taking control cancels what the character was doing:
// moving or using a skill breaks off a teleport and a portal opening, and
// starting to move drops a locked target. The player set-up assigns the
// character.
class CharacterInputController : public common::InputController {
 public:
  static constexpr float kSwipeRotation = 5.0f;
  static constexpr float kPinchZoom = 0.1f;

  CharacterInputController() = default;
  CharacterInputController(const CharacterInputController& o)
      : InputController(o), characterCache(o.characterCache) {}
  CharacterInputController& operator=(const CharacterInputController& o) {
    characterCache = o.characterCache;
    return *this;
  }

  common::CharacterCache* CharacterCache() const { return characterCache.Get(); }
  // Gathers the character's components; the lock handlers move from the
  // previous character's target controller to the new one.
  void SetCharacterCache(common::CharacterCache* cache);

  bool LockTargetActive() const { return lockTargetActive_; }
  bool SwipeEnd() const { return swipeEnd_; }

  void OnStart() override;
  void OnDestroy() override;

  void OnJoystickMove(glm::vec2 v) override;
  void OnJoystickMoveStart(glm::vec2 v) override;
  void OnJoystickMoveEnd(glm::vec2 v) override;
  void OnSwipe(glm::vec2 d) override;
  void OnSwipeStart(glm::vec2 v) override;
  void OnSwipeEnd(glm::vec2 v) override;
  void OnPinch(float p) override;
  void OnPinchEnd() override;
  void OnButton1Down() override { UseSkill(0); }
  void OnButton2Down() override { UseSkill(1); }
  void OnButton3Down() override { UseSkill(2); }
  void OnButton4Down() override { UseSkill(3); }

  engine::Ref<common::CharacterCache> characterCache;

 private:
  void SetUpCharacter();
  void ReleaseTargetController();
  void UseSkill(int slot);
  // Breaks off the character's teleport and portal opening.
  void Interrupt();
  void HandleLockTargetFound(common::CharacterCache* target);
  void HandleLockTargetLost();

  engine::Ref<SkillController> skillController_;
  engine::Ref<common::CharacterMovementController> movementController_;
  engine::Ref<common::CameraController> cameraController_;
  engine::Ref<TargetController> targetController_;
  engine::Ref<TeleportController> teleportController_;
  engine::Ref<TeamPortalController> teamPortalController_;
  engine::CallbackId foundId_ = 0, lostId_ = 0;
  bool swipeEnd_ = true;
  bool lockTargetActive_ = false;

  ENGINE_FIELDS_WITH_BASE(CharacterInputController, InputController, characterCache)
};

}  // namespace orvane::gralmok
