/*
 * Subscribes to a button's click while enabled and calls the listed methods by name on each click.
 * The button actually subscribed to is kept in bound_, together with the callback id, so that
 * OnDisable unsubscribes from that one.
 */
#include "engine/ui/ButtonCalls.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"

namespace engine::ui {

ENGINE_TYPE(ButtonCall);
ENGINE_COMPONENT(ButtonCalls);
ENGINE_TYPE(ButtonCalls);

void ButtonCalls::OnEnable() {
  // The button field is read only here, so a change to it while enabled takes effect at the next
  // enable.
  bound_ = button ? button : Ref<Button>(GetComponent<Button>());
  if (Button* b = bound_.Get()) {
    clickId_ = b->onClick.Add([this] { RunCalls(); });
  } else {
    logging::Warn("engine", "ButtonCalls on '{}' has no button", Name());
  }
}

void ButtonCalls::OnDisable() {
  if (Button* b = bound_.Get()) b->onClick.Remove(clickId_);
  bound_.Reset();
}

void ButtonCalls::RunCalls() {
  // A call may destroy this component (a scene change): copy what is needed.
  const std::vector<ButtonCall> pending = calls;
  for (const ButtonCall& call : pending) {
    // Each target is looked up when its turn comes, after the earlier calls have run.
    Component* target = call.target.Get();
    if (!target) {
      logging::Warn("engine", "ButtonCalls on '{}': the target of '{}' is missing", Name(), call.method);
    } else if (!target->CallMethod(call.method)) {
      logging::Warn("engine", "ButtonCalls on '{}': {} has no method '{}'", Name(), target->Name(),
                    call.method);
    }
  }
}

}  // namespace engine::ui
