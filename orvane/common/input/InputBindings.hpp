#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/input/InputController.hpp"

namespace orvane::common {

// The one seam between sources of input (keys, touches, on-screen controls)
// and the game: every binding forwards its event to `inputController`, which
// the scene sets. Without a controller nothing is delivered (one error line).
class InputBindings : public engine::Component {
 public:
  engine::Ref<InputController> inputController;

  // Stick vectors longer than 1 are scaled to length 1; one that is not
  // finite arrives as zero.
  void JoystickMoveStart(glm::vec2 v);
  void JoystickMoveStart() { JoystickMoveStart(glm::vec2(0.0f)); }
  void JoystickMove(glm::vec2 v);
  void JoystickMoveEnd(glm::vec2 v);
  void JoystickMoveEnd() { JoystickMoveEnd(glm::vec2(0.0f)); }

  void DpadPressed(glm::vec2 v);
  void DpadDown(glm::vec2 v);
  void DpadUp(glm::vec2 v);
  void Tap(glm::vec2 p);
  void LongTap(glm::vec2 p);
  void DoubleTap(glm::vec2 p);
  void SwipeStart(glm::vec2 v);
  void SwipeStart() { SwipeStart(glm::vec2(0.0f)); }
  void Swipe(glm::vec2 d);
  void SwipeEnd(glm::vec2 v);
  void SwipeEnd() { SwipeEnd(glm::vec2(0.0f)); }
  void Pinch(float d);
  void PinchEnd();
  void Twist(float a);
  void TwistEnd();

  void Button1Down();
  void Button1Pressed();
  void Button1Up();
  void Button2Down();
  void Button2Pressed();
  void Button2Up();
  void Button3Down();
  void Button3Pressed();
  void Button3Up();
  void Button4Down();
  void Button4Pressed();
  void Button4Up();
  void ButtonADown();
  void ButtonAPressed();
  void ButtonAUp();
  void ButtonBDown();
  void ButtonBPressed();
  void ButtonBUp();

  static glm::vec2 ScaleStick(glm::vec2 v);

 private:
  // The controller, or null after reporting (once) that there is none.
  InputController* Target();

  bool reportedMissing_ = false;

  ENGINE_FIELDS(InputBindings, inputController)
};

}  // namespace orvane::common
