/*
 * Subscribes to a button or a toggle while enabled and runs the listed calls by method name when
 * it fires. OnEnable copies the chosen control into the bound references, so a later change to the
 * public fields waits for the next enable.
 */
#include "engine/ui/ClickCalls.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"

namespace engine::ui {

ENGINE_TYPE(ClickCall);
ENGINE_COMPONENT(ClickCalls);
ENGINE_TYPE(ClickCalls);

void ClickCalls::OnEnable() {
  boundButton_ = button;
  boundToggle_ = toggle;
  // The search on this object happens only when both fields are empty, and it prefers a button to
  // a toggle.
  if (!boundButton_ && !boundToggle_) {
    boundButton_ = Ref<Button>(GetComponent<Button>());
    if (!boundButton_) boundToggle_ = Ref<Toggle>(GetComponent<Toggle>());
  }
  // With both controls set, only the button is subscribed to.
  if (Button* b = boundButton_.Get()) {
    callbackId_ = b->onClick.Add([this] { RunCalls(); });
  } else if (Toggle* t = boundToggle_.Get()) {
    callbackId_ = t->onValueChanged.Add([this](bool on) {
      // Turning the toggle off also raises the event, but must not run the calls.
      if (on) RunCalls();
    });
  } else {
    logging::Warn("engine", "ClickCalls on '{}' has no button or toggle", Name());
  }
}

void ClickCalls::OnDisable() {
  if (Button* b = boundButton_.Get()) b->onClick.Remove(callbackId_);
  if (Toggle* t = boundToggle_.Get()) t->onValueChanged.Remove(callbackId_);
  boundButton_.Reset();
  boundToggle_.Reset();
}

void ClickCalls::RunCalls() {
  // A call may destroy this component (a scene change): run from a copy.
  const std::vector<ClickCall> pending = calls;
  // Copied for the same reason: the log lines below need the name after calls have run.
  const std::string name = Name();
  for (const ClickCall& call : pending) {
    Component* target = call.target.Get();
    if (!target) {
      logging::Warn("engine", "ClickCalls on '{}': the target of '{}' is missing", name, call.method);
    } else if (!target->CallMethod(call.method)) {
      logging::Warn("engine", "ClickCalls on '{}': {} has no method '{}'", name, target->Name(), call.method);
    }
  }
}

}  // namespace engine::ui
