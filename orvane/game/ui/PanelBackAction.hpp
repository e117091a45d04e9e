#pragma once
#include <array>
#include <functional>
#include <initializer_list>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"

namespace orvane::gralmok {

// The back action of one showing of a panel, attached to the panel's back
// controls (at most two) while the panel is shown. Attaching again first
// detaches the action held, so a panel shown twice runs one action per press.
class PanelBackAction {
 public:
  void Attach(std::function<void()> action, std::initializer_list<engine::ui::Button*> buttons);
  // Detaches and forgets the action held.
  void Detach();
  bool IsHeld() const { return static_cast<bool>(action_); }
  // Runs a copy of the held action: running it may hide the panel.
  void Run() const;

 private:
  struct Bound {
    engine::Ref<engine::ui::Button> button;
    engine::CallbackId id = 0;
  };
  std::function<void()> action_;
  std::array<Bound, 2> bound_{};
};

}  // namespace orvane::gralmok
