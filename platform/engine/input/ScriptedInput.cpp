#include "engine/input/ScriptedInput.hpp"

namespace engine {

ScriptedInput::ScriptedInput(World& world) : world_(world), input_(Input::Of(world)) {
  // After the input's own hook (added before ours), so a press is seen for
  // exactly one frame.
  hook_ = world_.AddPhaseHook(Phase::DeliverMessages, [this] { ReleasePresses(); });
}

ScriptedInput::~ScriptedInput() { world_.RemovePhaseHook(hook_); }

void ScriptedInput::Press(Key k) {
  input_.SetKey(k, true);
  presses_.push_back({k, {}, false});
}

void ScriptedInput::PressAxis(std::string_view axis) {
  input_.SetAxis(axis, 1.0f);
  presses_.push_back({Key::None, std::string(axis), false});
}

void ScriptedInput::ReleasePresses() {
  for (auto& p : presses_) {
    if (p.seen) continue;
    p.seen = true;
    if (p.key != Key::None)
      input_.SetKey(p.key, false);
    else
      input_.SetAxis(p.axis, 0.0f);
  }
  std::erase_if(presses_, [](const Pending& p) { return p.seen; });
}

}  // namespace engine
