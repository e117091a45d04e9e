#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/input/InputBindings.hpp"

namespace orvane::common {

// Turns the keyboard into input events every frame: the axes "Horizontal" and
// "Vertical" into the stick (start, one move per frame, end at rest), and the
// four named button axes into the down, held and up events of buttons 1 to 4.
class KeyboardInputReceiver : public engine::Component {
 public:
  static constexpr const char* kHorizontalAxis = "Horizontal";
  static constexpr const char* kVerticalAxis = "Vertical";

  // Ends the keyboard's button events (the on-screen buttons take over);
  // the stick keeps working, and a button held now never sends its up.
  void WipeButtons();

  void OnCreate() override;
  void OnFrame() override;

  engine::Ref<InputBindings> inputBindings;  // the first in the scene when none is set
  std::string button1Axis;
  std::string button2Axis;
  std::string button3Axis;
  std::string button4Axis;
  glm::vec2 keyboardAxis{0.0f};
  bool joystickActive = false;
  bool button1Held = false;
  bool button2Held = false;
  bool button3Held = false;
  bool button4Held = false;

 private:
  void ReadJoystick(InputBindings& bindings);
  void ReadButtons(InputBindings& bindings);

  ENGINE_FIELDS(KeyboardInputReceiver, inputBindings, button1Axis, button2Axis, button3Axis, button4Axis)
};

}  // namespace orvane::common
