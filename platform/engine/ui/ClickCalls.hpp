#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"

namespace engine::ui {

// A method a scene binds to a control: `method` is a name the target's type
// registered (ENGINE_METHOD).
struct ClickCall {
  Ref<Component> target;
  std::string method;
  ENGINE_FIELDS(ClickCall, target, method)
};

// Calls each bound method, in order, on every click of `button` or each time
// `toggle` turns on (when neither is set, the button or else the toggle on
// this object), so that a scene can wire handlers that no code calls. A
// missing target or an unknown method is logged and the other calls still run.
class ClickCalls : public Component {
 public:
  Ref<Button> button;
  Ref<Toggle> toggle;
  std::vector<ClickCall> calls;

  ENGINE_FIELDS(ClickCalls, button, toggle, calls)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RunCalls();

  Ref<Button> boundButton_;
  Ref<Toggle> boundToggle_;
  CallbackId callbackId_{};
};

}  // namespace engine::ui
