#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// The receiving end of every input event. Sources never talk to game
// components: they press InputBindings, which hands each event to one
// controller; a game controller overrides the handlers it cares about, and
// every other handler does nothing.
class InputController : public engine::Component {
 public:
  // While locked, stick events still arrive, carrying the zero vector, so a
  // skill can hold the character still.
  bool LockAxis() const { return lockAxis_; }
  void SetLockAxis(bool locked) { lockAxis_ = locked; }

  void TryOnJoystickMove(glm::vec2 v) { OnJoystickMove(Locked(v)); }
  void TryOnJoystickMoveStart(glm::vec2 v) { OnJoystickMoveStart(Locked(v)); }
  void TryOnJoystickMoveEnd(glm::vec2 v) { OnJoystickMoveEnd(Locked(v)); }

  virtual void OnJoystickMove(glm::vec2 /*stick*/) {}
  virtual void OnJoystickMoveStart(glm::vec2 /*stick*/) {}
  virtual void OnJoystickMoveEnd(glm::vec2 /*stick*/) {}
  virtual void OnDpadPressed(glm::vec2 /*pad*/) {}
  virtual void OnDpadDown(glm::vec2 /*pad*/) {}
  virtual void OnDpadUp(glm::vec2 /*pad*/) {}
  virtual void OnTap(glm::vec2 /*screenPosition*/) {}
  virtual void OnLongTap(glm::vec2 /*screenPosition*/) {}
  virtual void OnDoubleTap(glm::vec2 /*screenPosition*/) {}
  virtual void OnSwipe(glm::vec2 /*delta*/) {}
  virtual void OnSwipeStart(glm::vec2 /*v*/) {}
  virtual void OnSwipeEnd(glm::vec2 /*v*/) {}
  virtual void OnPinch(float /*delta*/) {}
  virtual void OnPinchEnd() {}
  virtual void OnTwist(float /*angle*/) {}
  virtual void OnTwistEnd() {}
  virtual void OnButton1Pressed() {}
  virtual void OnButton1Down() {}
  virtual void OnButton1Up() {}
  virtual void OnButton2Pressed() {}
  virtual void OnButton2Down() {}
  virtual void OnButton2Up() {}
  virtual void OnButton3Pressed() {}
  virtual void OnButton3Down() {}
  virtual void OnButton3Up() {}
  virtual void OnButton4Pressed() {}
  virtual void OnButton4Down() {}
  virtual void OnButton4Up() {}
  virtual void OnButtonAPressed() {}
  virtual void OnButtonADown() {}
  virtual void OnButtonAUp() {}
  virtual void OnButtonBPressed() {}
  virtual void OnButtonBDown() {}
  virtual void OnButtonBUp() {}

 private:
  glm::vec2 Locked(glm::vec2 v) const { return lockAxis_ ? glm::vec2(0.0f) : v; }

  bool lockAxis_ = false;

  ENGINE_FIELDS(InputController)
};

}  // namespace orvane::common
