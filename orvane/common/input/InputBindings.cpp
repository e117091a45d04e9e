/*
 * Passes input events on to the one controller the scene has set. Each binding asks Target() for
 * the controller at the moment of the event and drops the event when there is none. Stick events
 * are first scaled by ScaleStick and then go through the controller's Try methods, which zero them
 * while its axis is locked. Other events call its virtual handlers directly with their values
 * unchanged.
 */
#include "orvane/common/input/InputBindings.hpp"

#include <cmath>

#include "log/Log.hpp"

namespace orvane::common {

ENGINE_TYPE(InputBindings);

// The finite test comes first because a NaN length would fail the comparison below and pass
// through unscaled. Shorter vectors keep their length, so a half-pushed stick stays half: (3, 4)
// has length 5 and becomes (0.6, 0.8), while (0.3, 0.4) is returned as it is.
glm::vec2 InputBindings::ScaleStick(glm::vec2 v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return glm::vec2(0.0f);
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 1.0f ? v / length : v;
}

InputController* InputBindings::Target() {
  if (InputController* c = inputController.Get()) return c;
  // The flag is not cleared again, so a controller that is set and later lost brings no second
  // error line.
  if (!reportedMissing_) {
    reportedMissing_ = true;
    logging::Error("input", "input bindings on '{}' have no input controller; input is not delivered",
                   Name());
  }
  return nullptr;
}

void InputBindings::JoystickMoveStart(glm::vec2 v) {
  if (auto* c = Target()) c->TryOnJoystickMoveStart(ScaleStick(v));
}
void InputBindings::JoystickMove(glm::vec2 v) {
  if (auto* c = Target()) c->TryOnJoystickMove(ScaleStick(v));
}
void InputBindings::JoystickMoveEnd(glm::vec2 v) {
  if (auto* c = Target()) c->TryOnJoystickMoveEnd(ScaleStick(v));
}

#define ORV_INPUT_FORWARD_VEC(Binding, Handler) \
  void InputBindings::Binding(glm::vec2 v) {    \
    if (auto* c = Target()) c->Handler(v);      \
  }
#define ORV_INPUT_FORWARD(Binding, Handler) \
  void InputBindings::Binding() {           \
    if (auto* c = Target()) c->Handler();   \
  }

ORV_INPUT_FORWARD_VEC(DpadPressed, OnDpadPressed)
ORV_INPUT_FORWARD_VEC(DpadDown, OnDpadDown)
ORV_INPUT_FORWARD_VEC(DpadUp, OnDpadUp)
ORV_INPUT_FORWARD_VEC(Tap, OnTap)
ORV_INPUT_FORWARD_VEC(LongTap, OnLongTap)
ORV_INPUT_FORWARD_VEC(DoubleTap, OnDoubleTap)
ORV_INPUT_FORWARD_VEC(SwipeStart, OnSwipeStart)
ORV_INPUT_FORWARD_VEC(Swipe, OnSwipe)
ORV_INPUT_FORWARD_VEC(SwipeEnd, OnSwipeEnd)

void InputBindings::Pinch(float d) {
  // Written out because neither macro takes a float argument.
  if (auto* c = Target()) c->OnPinch(d);
}
void InputBindings::Twist(float a) {
  if (auto* c = Target()) c->OnTwist(a);
}
ORV_INPUT_FORWARD(PinchEnd, OnPinchEnd)
ORV_INPUT_FORWARD(TwistEnd, OnTwistEnd)

ORV_INPUT_FORWARD(Button1Down, OnButton1Down)
ORV_INPUT_FORWARD(Button1Pressed, OnButton1Pressed)
ORV_INPUT_FORWARD(Button1Up, OnButton1Up)
ORV_INPUT_FORWARD(Button2Down, OnButton2Down)
ORV_INPUT_FORWARD(Button2Pressed, OnButton2Pressed)
ORV_INPUT_FORWARD(Button2Up, OnButton2Up)
ORV_INPUT_FORWARD(Button3Down, OnButton3Down)
ORV_INPUT_FORWARD(Button3Pressed, OnButton3Pressed)
ORV_INPUT_FORWARD(Button3Up, OnButton3Up)
ORV_INPUT_FORWARD(Button4Down, OnButton4Down)
ORV_INPUT_FORWARD(Button4Pressed, OnButton4Pressed)
ORV_INPUT_FORWARD(Button4Up, OnButton4Up)
ORV_INPUT_FORWARD(ButtonADown, OnButtonADown)
ORV_INPUT_FORWARD(ButtonAPressed, OnButtonAPressed)
ORV_INPUT_FORWARD(ButtonAUp, OnButtonAUp)
ORV_INPUT_FORWARD(ButtonBDown, OnButtonBDown)
ORV_INPUT_FORWARD(ButtonBPressed, OnButtonBPressed)
ORV_INPUT_FORWARD(ButtonBUp, OnButtonBUp)

#undef ORV_INPUT_FORWARD
#undef ORV_INPUT_FORWARD_VEC

}  // namespace orvane::common
