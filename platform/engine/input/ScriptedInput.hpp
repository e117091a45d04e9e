#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"

namespace engine {

// Presses, holds and releases input for bots and tests, in frames of the
// world: "press for one frame" releases by itself at the start of the frame
// after the one that saw it down.
class ScriptedInput {
 public:
  explicit ScriptedInput(World& world);
  ~ScriptedInput();
  ScriptedInput(const ScriptedInput&) = delete;
  ScriptedInput& operator=(const ScriptedInput&) = delete;

  void Hold(Key k) { input_.SetKey(k, true); }
  void Release(Key k) { input_.SetKey(k, false); }
  void Press(Key k);  // down for one frame

  void HoldAxis(std::string_view axis, float value) { input_.SetAxis(axis, value); }
  void ReleaseAxis(std::string_view axis) { input_.SetAxis(axis, 0.0f); }
  void PressAxis(std::string_view axis);  // 1 for one frame
  // Gives the axis back to its keys.
  void ClearAxis(std::string_view axis) { input_.ClearAxis(axis); }

  void MoveMouse(glm::vec2 p) { input_.SetMousePosition(p); }
  void TouchDown(int finger, glm::vec2 p) { input_.TouchDown(finger, p); }
  void TouchMove(int finger, glm::vec2 p) { input_.TouchMove(finger, p); }
  void TouchUp(int finger) { input_.TouchUp(finger); }

  Input& GetInput() { return input_; }

 private:
  void ReleasePresses();
  World& world_;
  Input& input_;
  World::HookId hook_ = 0;
  struct Pending {
    Key key = Key::None;
    std::string axis;
    bool seen = false;  // a frame has begun since it was pressed
  };
  std::vector<Pending> presses_;
};

}  // namespace engine
