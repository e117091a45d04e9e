/*
 * Polls the keyboard axes once a frame and turns their levels into start, held and end events on
 * the InputBindings. The events come from comparing this frame's axes with the flags kept from the
 * last one, so both readers update a flag only after choosing the event.
 */
#include "orvane/common/input/KeyboardInputReceiver.hpp"

#include "engine/input/Input.hpp"

namespace orvane::common {

ENGINE_TYPE(KeyboardInputReceiver);
namespace {
using Binding = void (InputBindings::*)();

// One button's step: down on the first frame its axis is above 0, held on
// every following one, up on the first frame it is not.
void ReadButton(const engine::Input& input, const std::string& axis, bool& held, InputBindings& bindings,
                Binding down, Binding pressed, Binding up) {
  // A button without an axis name is skipped and its held flag stays as it was; WipeButtons
  // switches buttons off this way.
  if (axis.empty()) return;
  // Axis values 0, 1, 1, 0 over four frames give nothing, down, pressed, up; a negative value
  // counts as released.
  if (input.GetAxis(axis) > 0.0f) {
    (bindings.*(held ? pressed : down))();
    held = true;
  } else if (held) {
    (bindings.*up)();
    held = false;
  }
}
}  // namespace

void KeyboardInputReceiver::OnCreate() {
  if (!inputBindings) inputBindings = engine::FindFirst<InputBindings>();
}

void KeyboardInputReceiver::WipeButtons() {
  button1Axis.clear();
  button2Axis.clear();
  button3Axis.clear();
  button4Axis.clear();
}

void KeyboardInputReceiver::OnFrame() {
  InputBindings* bindings = inputBindings.Get();
  if (!bindings) return;
  ReadJoystick(*bindings);
  ReadButtons(*bindings);
}

void KeyboardInputReceiver::ReadJoystick(InputBindings& bindings) {
  const engine::Input& input = engine::Input::Of(GetWorld());
  keyboardAxis = {input.GetAxis(kHorizontalAxis), input.GetAxis(kVerticalAxis)};
  // Rest means exactly zero on both axes. The end event goes out once, on the first frame at rest,
  // and later frames send nothing.
  if (keyboardAxis.x == 0.0f && keyboardAxis.y == 0.0f) {
    if (joystickActive) {
      bindings.JoystickMoveEnd(keyboardAxis);
      joystickActive = false;
    }
    return;
  }
  // After rest, x values of 0.5, 1 and 0 with y at 0 send a start, a move and an end.
  if (joystickActive)
    bindings.JoystickMove(keyboardAxis);
  else
    bindings.JoystickMoveStart(keyboardAxis);
  joystickActive = true;
}

void KeyboardInputReceiver::ReadButtons(InputBindings& bindings) {
  const engine::Input& input = engine::Input::Of(GetWorld());
  using B = InputBindings;
  ReadButton(input, button1Axis, button1Held, bindings, &B::Button1Down, &B::Button1Pressed, &B::Button1Up);
  ReadButton(input, button2Axis, button2Held, bindings, &B::Button2Down, &B::Button2Pressed, &B::Button2Up);
  ReadButton(input, button3Axis, button3Held, bindings, &B::Button3Down, &B::Button3Pressed, &B::Button3Up);
  ReadButton(input, button4Axis, button4Held, bindings, &B::Button4Down, &B::Button4Pressed, &B::Button4Up);
}

}  // namespace orvane::common
