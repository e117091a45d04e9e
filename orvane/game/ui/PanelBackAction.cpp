/*
 * Ties one action to a panel's back buttons and keeps each button's callback id, so that detaching
 * removes just these handlers.
 */
#include "orvane/game/ui/PanelBackAction.hpp"

namespace orvane::gralmok {

void PanelBackAction::Attach(std::function<void()> action,
                             std::initializer_list<engine::ui::Button*> buttons) {
  Detach();
  action_ = std::move(action);
  if (!action_) return;
  std::size_t slot = 0;
  for (engine::ui::Button* button : buttons) {
    // Null buttons use up no slot, and buttons beyond the two slots stay unbound.
    if (!button || slot == bound_.size()) continue;
    bound_[slot].button = engine::Ref<engine::ui::Button>(button);
    // The handler captures its own copy and does not read action_.
    bound_[slot].id = button->onClick.Add([action = action_] { action(); });
    ++slot;
  }
}

void PanelBackAction::Detach() {
  for (Bound& b : bound_) {
    if (engine::ui::Button* button = b.button.Get()) button->onClick.Remove(b.id);
    b = Bound{};
  }
  action_ = nullptr;
}

void PanelBackAction::Run() const {
  if (!action_) return;
  const std::function<void()> action = action_;
  action();
}

}  // namespace orvane::gralmok
