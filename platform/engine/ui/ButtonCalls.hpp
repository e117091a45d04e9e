#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"

namespace engine::ui {

// A method a scene binds to a button's click: `method` is a name the target's
// type registered (ENGINE_METHOD).
struct ButtonCall {
  Ref<Component> target;
  std::string method;
  ENGINE_FIELDS(ButtonCall, target, method)
};

// Calls each bound method, in order, on every click of `button` (the button
// on this object when unset), so that a scene can wire handlers that no code
// calls. A missing target or an unknown method is logged and the other calls
// still run.
class ButtonCalls : public Component {
 public:
  Ref<Button> button;
  std::vector<ButtonCall> calls;

  ENGINE_FIELDS(ButtonCalls, button, calls)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RunCalls();

  Ref<Button> bound_;
  CallbackId clickId_{};
};

}  // namespace engine::ui
