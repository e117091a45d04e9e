#pragma once
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/cameras/ThirdPersonCameraController.hpp"
#include "orvane/common/input/InputController.hpp"

namespace orvane::common {

class CharacterMovementController;
class NetworkCharacterCache;
class ISkillController;

// The input controller of scenes without player set-up code: it finds the
// player's character itself (the first object tagged "player"), drives its
// movement from the stick, uses skills 0 and 1 from buttons 1 and 2, and
// steers its third-person camera with swipes, pinches, backward movement and
// button 3.
class GameplayInputController : public InputController {
 public:
  static constexpr const char* kPlayerTag = "player";
  static constexpr const char* kCameraHandleName = "Camera Handle";

  GameplayInputController() = default;
  GameplayInputController(const GameplayInputController& o)
      : InputController(o), cameraController(o.cameraController) {}
  GameplayInputController& operator=(const GameplayInputController& o) {
    cameraController = o.cameraController;
    return *this;
  }

  void OnStart() override;

  void OnJoystickMove(glm::vec2 v) override;
  void OnJoystickMoveEnd(glm::vec2 v) override;
  void OnSwipeStart(glm::vec2 v) override;
  void OnSwipe(glm::vec2 d) override;
  void OnSwipeEnd(glm::vec2 v) override;
  void OnPinch(float p) override;
  void OnPinchEnd() override;
  void OnButton1Down() override;
  void OnButton2Down() override;
  void OnButton3Pressed() override;

  engine::Routine WaitForPlayer();

  engine::Ref<ThirdPersonCameraController> cameraController;

  engine::Object* Player() const { return player_.Get(); }

 private:
  void SetPlayer();
  // The camera, or null after reporting (once) that the scene set none.
  ThirdPersonCameraController* Camera();
  CharacterMovementController* Movement() const;
  ISkillController* Skills() const;

  engine::Ref<CharacterMovementController> activeMovementController_;
  engine::Ref<engine::Object> player_;
  engine::Ref<NetworkCharacterCache> characterCache_;
  bool swipeEnd_ = true;
  bool reportedNoCamera_ = false;

  ENGINE_FIELDS_WITH_BASE(GameplayInputController, InputController, cameraController)
};

}  // namespace orvane::common
