/*
 * Turns joystick, swipe, pinch and button input into character movement, skill use and camera
 * motion. A routine begun in OnStart looks for the player each frame and, once it is found,
 * SetPlayer stores its cache and movement controller and points the camera at it. Until then
 * movement and skill input does nothing, while camera input needs only a camera controller. The
 * handlers fetch their targets anew on each event and skip those that are absent.
 */
#include "orvane/common/input/GameplayInputController.hpp"

#include "engine/core/ObjectRegistry.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterMovementController.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/common/input/ISkillController.hpp"

namespace orvane::common {

ENGINE_TYPE(GameplayInputController);
namespace {
constexpr float kSwipeRotation = 5.0f;
constexpr float kPinchZoom = 0.1f;
constexpr float kBackwardZoom = -4.0f;
constexpr float kButtonZoom = 1.0f;
}  // namespace

void GameplayInputController::OnStart() { StartRoutine("WaitForPlayer"); }

engine::Routine GameplayInputController::WaitForPlayer() {
  for (;;) {
    engine::Object* found = GetWorld().Objects().FindWithTag(kPlayerTag);
    player_ = found;
    // The tagged object can be there before its cache component, so the search goes on until both
    // are. It then ends for good: this routine does not pick up a later replacement player.
    if (found && found->GetComponent<CharacterCache>()) {
      SetPlayer();
      co_await engine::WaitFrame{};
      co_return;
    }
    co_await engine::WaitFrame{};
  }
}

void GameplayInputController::SetPlayer() {
  engine::Object* player = player_.Get();
  if (!player) return;
  NetworkCharacterCache* cache = player->GetComponent<NetworkCharacterCache>();
  characterCache_ = cache;
  // Without a NetworkCharacterCache on the player both references are null, and movement and skill
  // input stays without effect.
  activeMovementController_ = cache ? cache->GetCachedComponent<CharacterMovementController>() : nullptr;
  const engine::Transform& root = player->GetTransform();
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    engine::Transform* child = root.Child(i);
    // Only direct children are compared, and the first one with the name ends the search, even if
    // there is no camera to retarget.
    if (child->GetObject().Name() != kCameraHandleName) continue;
    if (ThirdPersonCameraController* camera = Camera()) camera->ChangeTarget(child, true);
    break;
  }
}

ThirdPersonCameraController* GameplayInputController::Camera() {
  if (ThirdPersonCameraController* c = cameraController.Get()) return c;
  // Input handlers come through here on every event, so the error is logged once instead of
  // flooding the log.
  if (!reportedNoCamera_) {
    reportedNoCamera_ = true;
    logging::Error("input", "gameplay input controller on '{}' has no camera controller", Name());
  }
  return nullptr;
}

CharacterMovementController* GameplayInputController::Movement() const {
  return activeMovementController_.Get();
}

ISkillController* GameplayInputController::Skills() const {
  NetworkCharacterCache* cache = characterCache_.Get();
  return cache ? cache->GetCachedComponent<ISkillController>() : nullptr;
}

void GameplayInputController::OnJoystickMove(glm::vec2 v) {
  ThirdPersonCameraController* camera = Camera();
  // The flag stays set until the next swipe starts, so each joystick move before that calls
  // RotateEnd; a swipe in progress is left to rotate.
  if (swipeEnd_ && camera) camera->RotateEnd();
  // The vertical axis goes first: a stick at x 0.5, y 1 becomes SetInput(1, 0.5).
  if (CharacterMovementController* m = Movement()) m->SetInput(v.y, v.x);
  if (v.y < 0.0f && camera) camera->Zoom(kBackwardZoom);
}

void GameplayInputController::OnJoystickMoveEnd(glm::vec2) {
  if (CharacterMovementController* m = Movement()) m->SetInput(0.0f, 0.0f);
}

void GameplayInputController::OnSwipeStart(glm::vec2) { swipeEnd_ = false; }

void GameplayInputController::OnSwipe(glm::vec2 d) {
  if (ThirdPersonCameraController* camera = Camera()) camera->Rotate(d * kSwipeRotation);
}

void GameplayInputController::OnSwipeEnd(glm::vec2) { swipeEnd_ = true; }

void GameplayInputController::OnPinch(float p) {
  // Scaled by frame time: a pinch of 2 in a frame of 0.02 seconds changes the strength by 0.004.
  if (ThirdPersonCameraController* camera = Camera())
    camera->SetZoomStrength(camera->ZoomStrength() + GetWorld().GetTime().deltaTime * p * kPinchZoom);
}

// Shares the swipe's flag, so the next joystick move also ends camera rotation after a pinch.
void GameplayInputController::OnPinchEnd() { swipeEnd_ = true; }

void GameplayInputController::OnButton1Down() {
  if (ISkillController* s = Skills()) s->UseSkill(0);
}

void GameplayInputController::OnButton2Down() {
  if (ISkillController* s = Skills()) s->UseSkill(1);
}

void GameplayInputController::OnButton3Pressed() {
  if (ThirdPersonCameraController* camera = Camera()) camera->Zoom(kButtonZoom);
}

}  // namespace orvane::common
